#pragma once

#include <filesystem>

namespace engine {

/// The player's data folder: where preferences and saves live.
///
/// By default the platform's per-user data folder for "quill" ($XDG_DATA_HOME/quill, else
/// ~/.local/share/quill on Linux; the platform's own folder elsewhere). The app's --data-dir sets
/// an override. Main thread only.
class DataFolder {
public:
    /// The folder in use, created when missing. A folder that cannot be created is logged and
    /// still returned, so that the writes into it report their own errors.
    static std::filesystem::path Path();
    /// Uses `folder` from now on instead of the platform's folder; an empty path removes the override.
    static void SetOverride(std::filesystem::path folder);
    /// The platform's per-user folder for this game, whether or not it exists yet.
    static std::filesystem::path PlatformDefault();
    /// Forgets the override, so that each test starts from a fresh run.
    static void ResetClassState();

private:
    static std::filesystem::path override_;
};

}  // namespace engine
