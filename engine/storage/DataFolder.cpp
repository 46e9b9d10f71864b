#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

#include <cstdlib>
#include <string>
#include <system_error>

// The browser build has no SDL; its folder follows $HOME like Linux (the app mounts it).
#if (!defined(__linux__) || defined(__ANDROID__)) && !defined(__EMSCRIPTEN__)
#include <SDL.h>
#define QUILL_DATA_FOLDER_FROM_SDL 1
#endif

namespace engine {

namespace {

constexpr const char* kGameFolder = "quill";

#if defined(QUILL_DATA_FOLDER_FROM_SDL)
std::filesystem::path PlatformFolder() {
    char* text = SDL_GetPrefPath("", kGameFolder);
    if (!text) return {};
    std::filesystem::path folder(text);
    SDL_free(text);
    return folder;
}
#else
// The XDG base directory rules: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path PlatformFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / kGameFolder;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    return {};
}
#endif

}  // namespace

std::filesystem::path DataFolder::override_;

std::filesystem::path DataFolder::Path() {
    const std::filesystem::path folder = override_.empty() ? PlatformDefault() : override_;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error(Format("data folder: cannot create {0}: {1}", folder.string(), ec.message()));
    return folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) { override_ = std::move(folder); }

std::filesystem::path DataFolder::PlatformDefault() {
    std::filesystem::path folder = PlatformFolder();
    if (folder.empty()) {
        // No home to speak of (a bare container, a service account): the working folder still works.
        folder = std::filesystem::path(std::string(kGameFolder) + "-data");
        Log::Warning(Format("data folder: no per-user folder known; using {0}", folder.string()));
    }
    return folder;
}

void DataFolder::ResetClassState() { override_.clear(); }

}  // namespace engine
