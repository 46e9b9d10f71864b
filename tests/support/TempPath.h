#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace quill::test {

/// A path in the temporary folder that no other test process uses at the same time: CTest runs
/// the tests of one program in parallel, each in a process of its own, so a fixed file name would
/// be written by one test while another reads it.
inline std::filesystem::path UniqueTempPath(const std::string& stem, const std::string& extension = ".json") {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + extension);
}

}  // namespace quill::test
