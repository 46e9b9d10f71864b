/*
 * Holds the content folder in a function-local static, so even a call during static initialisation
 * finds the build-time default set.
 */
#include "game/core/ContentDir.h"

namespace quill {

namespace {

std::filesystem::path& Current() {
    static std::filesystem::path dir = QUILL_CONTENT_DIR;
    return dir;
}

}  // namespace

const std::filesystem::path& ContentDir() {
    return Current();
}

void SetContentDir(const std::filesystem::path& dir) {
    Current() = dir.empty() ? QUILL_CONTENT_DIR : dir;
}

}  // namespace quill
