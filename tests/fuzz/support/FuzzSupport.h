#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Shared by every fuzz target. A target defines LLVMFuzzerTestOneInput; it is linked either with
// libFuzzer (the fuzz preset) or with ReplayMain.cpp, which feeds it the seed corpus and the kept
// regression inputs in the normal test build.

namespace quill::fuzz {

/// The input as text (any bytes, not necessarily UTF-8).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Drops every log line for the rest of the process: loaders log each error they return, and
/// writing millions of them would be most of a run's time.
void SilenceLog();

/// A folder of this process's own under the temporary folder (memory-backed where possible), made on first
/// use and removed when the process exits, so that parallel fuzzing jobs never share files.
const std::filesystem::path& ScratchDir();

/// Copies `<content>/<relative>` (a file or a folder) to the same place under ScratchDir(), so a
/// loader reading the fuzz input there finds the shipped files it refers to beside it.
void CopyContent(const std::filesystem::path& relative);

/// Writes the input to `ScratchDir() / relative` (replacing it) and returns the full path.
std::filesystem::path WriteScratchFile(const std::filesystem::path& relative, const std::uint8_t* data,
                                       std::size_t size);

}  // namespace quill::fuzz
