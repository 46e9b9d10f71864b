#pragma once

#include <filesystem>
#include <string>

namespace quill::app {

/// Where the game's content folder is, wherever the game is installed.
struct ContentLookup {
    std::filesystem::path dir;  ///< Empty when none was found.
    std::string error;          ///< One line saying where it looked, when none was found.

    /// `given` (the command line's --content-dir) when set; otherwise the installed layout's
    /// folder beside the executable, `exeDir`/../share/quill/content, and then `buildDir`, the
    /// source tree's folder chosen at build time. A content folder is one with a config/ folder.
    static ContentLookup Find(const std::filesystem::path& given, const std::filesystem::path& exeDir,
                              const std::filesystem::path& buildDir);
    /// The folder of the running executable; empty when the platform does not say.
    static std::filesystem::path ExecutableDir();
};

}  // namespace quill::app
