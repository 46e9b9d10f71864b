#include "engine/storage/DamagedFileKeeper.h"

#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::DamagedFileKeeper;
using storage_test::FileNames;
using storage_test::ReadAll;
using storage_test::TempDir;
using storage_test::WriteAll;

constexpr std::time_t kNow = 1798605901;  // 2026-12-30 04:45:01 UTC

TEST(DamagedFileKeeperTest, NamesCarryTheTimeAndACounter) {
    EXPECT_EQ(DamagedFileKeeper::AsideName("/d/prefs.db", kNow, 1), "/d/prefs.db.corrupt-20261230-044501");
    EXPECT_EQ(DamagedFileKeeper::AsideName("/d/prefs.db", kNow, 2), "/d/prefs.db.corrupt-20261230-044501-2");
    EXPECT_EQ(DamagedFileKeeper::AsideName("/d/prefs.db", kNow, 137),
              "/d/prefs.db.corrupt-20261230-044501-137");
}

// Far more damaged files than the old numbered scheme had room for, all within one second: each
// is kept under its own name with its own bytes.
TEST(DamagedFileKeeperTest, EveryDamagedFileKeepsItsOwnName) {
    TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    WriteAll(dir / "prefs.db.corrupt", "kept by an older build");
    constexpr int kFiles = 130;
    std::set<std::filesystem::path> asides;
    for (int i = 0; i < kFiles; ++i) {
        WriteAll(file, "damage number " + std::to_string(i));
        const DamagedFileKeeper::Result result = DamagedFileKeeper::Keep(file, kNow);
        ASSERT_TRUE(result.kept) << i << ": " << result.error;
        EXPECT_TRUE(asides.insert(result.aside).second) << result.aside;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_EQ(FileNames(dir.Path(), "prefs.db.corrupt").size(), kFiles + 1u);
    EXPECT_EQ(ReadAll(dir / "prefs.db.corrupt"), "kept by an older build");
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(ReadAll(DamagedFileKeeper::AsideName(file, kNow, i + 1)),
                  "damage number " + std::to_string(i));
    }
}

TEST(DamagedFileKeeperTest, LogsMoveWithTheFileAndTheirNamesCountAsTaken) {
    TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    const std::filesystem::path first = DamagedFileKeeper::AsideName(file, kNow, 1);
    const std::filesystem::path second = DamagedFileKeeper::AsideName(file, kNow, 2);
    // Someone removed an earlier damaged file but kept its log: that name is still taken.
    WriteAll(first.string() + "-wal", "an older log");
    WriteAll(file, "damaged");
    WriteAll(dir / "prefs.db-wal", "its log");
    WriteAll(dir / "prefs.db-journal", "");
    WriteAll(dir / "prefs.db-shm", "its index");

    const DamagedFileKeeper::Result result = DamagedFileKeeper::Keep(file, kNow);
    ASSERT_TRUE(result.kept) << result.error;
    EXPECT_EQ(result.aside, second);
    EXPECT_EQ(ReadAll(second), "damaged");
    EXPECT_EQ(ReadAll(second.string() + "-wal"), "its log");
    EXPECT_EQ(ReadAll(first.string() + "-wal"), "an older log");
    EXPECT_EQ(FileNames(dir.Path(), "prefs.db-"), std::vector<std::string>{});  // empty journal, index: gone
    EXPECT_FALSE(std::filesystem::exists(second.string() + "-journal"));
}

TEST(DamagedFileKeeperTest, AFileThatCannotBeMovedStaysAsItWas) {
    TempDir dir;
    // Room for the file and its logs, but not for the longer name it would be kept under.
    const std::filesystem::path file = dir.Path() / (std::string(240, 'p') + ".db");
    WriteAll(file, "damaged");
    WriteAll(file.string() + "-wal", "its log");

    const DamagedFileKeeper::Result result = DamagedFileKeeper::Keep(file, kNow);
    EXPECT_FALSE(result.kept);
    EXPECT_NE(result.error.find("too long"), std::string::npos) << result.error;
    EXPECT_EQ(ReadAll(file), "damaged");
    EXPECT_EQ(ReadAll(file.string() + "-wal"), "its log");
}

TEST(DamagedFileKeeperTest, AFileWhoseLogCannotFollowStaysWithIt) {
    TempDir dir;
    // The kept name fits, and so does its "-wal"; its "-journal" is one name too long.
    const std::filesystem::path file = dir.Path() / (std::string(223, 'p') + ".db");
    const std::string damaged = "damaged";
    WriteAll(file, damaged);
    WriteAll(file.string() + "-wal", "its log");
    WriteAll(file.string() + "-journal", "its journal");

    const DamagedFileKeeper::Result result = DamagedFileKeeper::Keep(file, kNow);
    EXPECT_FALSE(result.kept);
    EXPECT_NE(result.error.find("too long"), std::string::npos) << result.error;
    EXPECT_EQ(ReadAll(file), damaged);
    EXPECT_EQ(ReadAll(file.string() + "-wal"), "its log");
    EXPECT_EQ(ReadAll(file.string() + "-journal"), "its journal");
    EXPECT_EQ(FileNames(dir.Path(), "p").size(), 3u);
}

}  // namespace
