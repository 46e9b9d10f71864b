#pragma once

#include <filesystem>

namespace quill {

/// The folder the game's content (the JSON configuration) is read from. Defaults to the source
/// tree's content/ folder chosen at build time; the app or a test may point it elsewhere.
const std::filesystem::path& ContentDir();
/// Sets the content folder for the rest of the run; an empty path restores the default.
void SetContentDir(const std::filesystem::path& dir);

}  // namespace quill
