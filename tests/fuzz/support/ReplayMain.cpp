// The driver of a fuzz target in the normal test build: runs the target once on every file named
// on the command line and every file under every folder named, in name order, so the seed corpus
// and each input that ever crashed stay checked by the sanitized test suite. A crash, a sanitizer
// report or a leak fails the test as it would fail the fuzzer. Missing folders are skipped (a
// target that never crashed has no regression folder), and so are README files.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool IsInput(const fs::path& file) {
    return file.filename().string().rfind("README", 0) != 0;
}

std::vector<fs::path> Inputs(const fs::path& place) {
    std::vector<fs::path> files;
    if (fs::is_directory(place)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place)) {
            if (entry.is_regular_file() && IsInput(entry.path())) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    } else if (fs::is_regular_file(place)) {
        files.push_back(place);
    }
    return files;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : Inputs(argv[i])) {
            std::printf("input %s\n", file.string().c_str());
            std::fflush(stdout);  // so the file that crashed is the last one shown
            const std::vector<std::uint8_t> bytes = ReadBytes(file);
            // An empty vector's data() may be null; the fuzzer hands a valid pointer either way.
            static const std::uint8_t kNothing = 0;
            LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
            ++count;
        }
    }
    std::printf("%d inputs ran without a fault\n", count);
    return count > 0 ? 0 : 1;
}
