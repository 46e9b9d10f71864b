/*
 * Picks the game's content folder by testing candidates for a config folder inside, and returns
 * either the folder or an error line.
 */
#include "app/ContentLookup.h"

#include <SDL.h>

namespace quill::app {

namespace fs = std::filesystem;

namespace {
bool IsContentDir(const fs::path& dir) {
    std::error_code ignored;
    // An empty path is refused first, since joining it with "config" would test a folder in the
    // working directory.
    return !dir.empty() && fs::is_directory(dir / "config", ignored);
}
}  // namespace

ContentLookup ContentLookup::Find(const fs::path& given, const fs::path& exeDir, const fs::path& buildDir) {
    ContentLookup out;
    if (!given.empty()) {
        // A folder named on the command line is final: a wrong one gives an error and the other
        // places are not tried.
        if (IsContentDir(given)) {
            out.dir = given;
        } else {
            out.error =
                "quill: no game content in " + given.string() + " (--content-dir): it has no config folder";
        }
        return out;
    }
    const fs::path installed =
        exeDir.empty() ? fs::path() : (exeDir / ".." / "share" / "quill" / "content").lexically_normal();
    for (const fs::path& candidate : {installed, buildDir}) {
        if (IsContentDir(candidate)) {
            out.dir = candidate;
            return out;
        }
    }
    out.error = "quill: no game content found in " +
                (installed.empty() ? std::string() : installed.string() + " or ") + buildDir.string() +
                "; give its folder with --content-dir DIR";
    return out;
}

fs::path ContentLookup::ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path dir(base);
    // The string is the caller's to free; dir holds its own copy by now.
    SDL_free(base);
    return dir;
}

}  // namespace quill::app
