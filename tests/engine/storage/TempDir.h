/*
 * Gives storage tests a folder of their own that is deleted when its TempDir goes out of scope,
 * and helpers that read, write and list files as raw bytes and sorted names.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace storage_test {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
  public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    /// A fresh folder under `base`.
    explicit TempDir(const std::filesystem::path& base) {
        // mkdtemp requires the six trailing X's and replaces them in place, so the string must be
        // writable and holds the real name afterwards.
        std::string pattern = (base / "quill-storage-XXXXXX").string();
        // The new folder has mode 0700, so a process under another user cannot enter until that is
        // widened. A fatal assertion cannot be used in a constructor, hence ADD_FAILURE.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, as a destructor must not
        // throw.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// The names of the files in `folder` that begin with `prefix`, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    // Directory order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace storage_test
