/*
 * Checks which folder the engine keeps its data in: one set as an override, or on desktop Linux
 * the default worked out from HOME and XDG_DATA_HOME. Override and environment are both
 * process-wide, so the fixture resets the first in TearDown and scoped objects put the second back
 * when their block ends.
 */
#include "engine/storage/DataFolder.h"

#include "engine/storage/Preferences.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using engine::DataFolder;

class DataFolderTest : public ::testing::Test {
protected:
    void TearDown() override { DataFolder::ResetClassState(); }

    storage_test::TempDir dir;
};

TEST_F(DataFolderTest, OverrideIsUsedAndCreated) {
    const std::filesystem::path folder = dir / "nested";
    DataFolder::SetOverride(folder / "data");
    EXPECT_EQ(DataFolder::Path(), folder / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));

    engine::Preferences::OpenDefault().SetInt("k", 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / engine::Preferences::kFileName));

    // An empty path removes the override, so Path() falls back to the platform's folder.
    DataFolder::SetOverride({});
    EXPECT_EQ(DataFolder::Path(), DataFolder::PlatformDefault());
}

#if defined(__linux__) && !defined(__ANDROID__)
// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate what getenv returned. An unset
        // variable leaves old_ empty, and the destructor then unsets it again.
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(DataFolderTest, PlatformDefaultFollowsTheXdgRules) {
    // setenv copies the value, so the temporary path behind c_str() may end with this statement.
    ScopedEnv home("HOME", (dir / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder::PlatformDefault(), dir / "xdg" / "quill");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(DataFolder::PlatformDefault(), dir / "home" / ".local" / "share" / "quill");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::PlatformDefault(), dir / "home" / ".local" / "share" / "quill");
    EXPECT_EQ(DataFolder::Path(), dir / "home" / ".local" / "share" / "quill");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "quill"));
}
#endif

}  // namespace
