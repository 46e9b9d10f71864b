#pragma once

#include <cstdint>
#include <filesystem>

namespace quill {

/// Which content a run plays: a 64-bit hash over every file of a content folder (its path inside
/// the folder and its bytes, in path order), so a recording made on one set of prices and layouts
/// is not replayed on another.
class ContentIdentity {
  public:
    /// The identity of the folder `dir`; 0 when it cannot be read.
    static uint64_t Of(const std::filesystem::path& dir);
};

}  // namespace quill
