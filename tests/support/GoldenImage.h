#pragma once

// Golden screenshots: a test draws a scene and compares it pixel for pixel with a PNG kept beside
// the test. After an intended change of the look, run with QUILL_UPDATE_GOLDEN=1 to rewrite the
// goldens, and look at the pictures before committing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace quill::test {

inline bool UpdatingGoldens() {
    const char* flag = std::getenv("QUILL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

/// Compares `actual` with the golden PNG at `path`; with QUILL_UPDATE_GOLDEN=1 rewrites it instead
/// (and skips). A differing image is saved in the test's temporary folder, named in the failure.
inline void ExpectMatchesGolden(const engine::Image& actual, const std::filesystem::path& path) {
    ASSERT_FALSE(actual.Empty());
    const std::string name = path.filename().string();
    if (UpdatingGoldens()) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(actual.SavePng(path.string()));
        GTEST_SKIP() << "rewrote " << path.string();
    }
    const std::optional<engine::Image> golden = engine::Image::LoadPng(path.string());
    ASSERT_TRUE(golden) << "no golden image " << path.string()
                        << "; run with QUILL_UPDATE_GOLDEN=1 to create it";
    ASSERT_EQ(golden->Width(), actual.Width());
    ASSERT_EQ(golden->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (!std::equal(actual.At(x, y), actual.At(x, y) + 4, golden->At(x, y))) ++differing;
        }
    }
    if (differing > 0) {
        const std::string out = ::testing::TempDir() + "actual_" + name;
        actual.SavePng(out);
        ADD_FAILURE() << differing << " pixels differ from " << path.string() << "; this run's image is "
                      << out;
    }
}

}  // namespace quill::test
