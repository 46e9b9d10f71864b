/*
 * Lists a folder's regular files recursively, sorts their relative paths and feeds each path and
 * its bytes into one running FNV-1a hash.
 */
#include "game/diagnostics/ContentIdentity.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace quill {

namespace {
void Mix(uint64_t& hash, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps bytes above 127 from sign-extending into the hash's upper bits.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001B3ull;
    }
}
}  // namespace

uint64_t ContentIdentity::Of(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        // Generic paths use forward slashes on every platform, so the same content hashes alike.
        if (it->is_regular_file(error)) files.push_back(it->path().lexically_relative(dir).generic_string());
    }
    // A folder without files also gives 0.
    if (error || files.empty()) return 0;
    // The directory's own order depends on the file system.
    std::sort(files.begin(), files.end());
    uint64_t hash = 0xCBF29CE484222325ull;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        // One byte more than the name takes in its terminating zero, which separates the path from
        // the content.
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream in(dir / name, std::ios::binary);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read usually comes up short; gcount limits the hash to the bytes it
            // delivered.
            Mix(hash, buffer.data(), static_cast<size_t>(in.gcount()));
        }
        const char separator = 0;
        Mix(hash, &separator, 1);
    }
    return hash;
}

}  // namespace quill
