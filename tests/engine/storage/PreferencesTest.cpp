/*
 * Tests the preference store at two levels. A parameterized suite runs the same set, get and
 * delete checks on the in-memory and the SQLite store, so both keep one contract. The second
 * fixture covers what just the file store has: values that survive reopening or a sudden exit, a
 * damaged file kept aside while a new store begins, and a location that cannot be opened. It
 * captures the log, since damage and open failures are reported there and not to the caller.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferenceBackend.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Preferences;
using storage_test::FileNames;
using storage_test::ReadAll;
using storage_test::TempDir;
using storage_test::WriteAll;

// --- What every backend must do ---

struct BackendKind {
    // Becomes part of the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* name;
    std::function<Preferences(const TempDir&)> open;
};

class PreferencesBackendTest : public ::testing::TestWithParam<BackendKind> {
  protected:
    // Must stay above prefs: members are built in this order and prefs opens its file inside dir.
    // They end in reverse order, so the store goes before the folder.
    TempDir dir;
    Preferences prefs = GetParam().open(dir);
};

TEST_P(PreferencesBackendTest, SetGetHasDelete) {
    EXPECT_FALSE(prefs.Has("coins"));
    EXPECT_EQ(prefs.GetInt("coins", 7), 7);
    EXPECT_EQ(prefs.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetString("name", "chef"), "chef");
    EXPECT_EQ(prefs.GetString("name"), "");

    EXPECT_TRUE(prefs.SetInt("coins", INT_MIN));
    EXPECT_TRUE(prefs.SetFloat("volume", 0.1f));
    // Eight bytes, with a null as the fourth. The length is passed because a plain literal would
    // end after "Ann", and a store that binds text up to the null would lose the rest.
    EXPECT_TRUE(prefs.SetString("name", std::string("Ann\0e \xC3\xA9", 8)));
    EXPECT_TRUE(prefs.Has("coins"));
    EXPECT_EQ(prefs.GetInt("coins"), INT_MIN);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);  // exactly the float that was set
    EXPECT_EQ(prefs.GetString("name"), std::string("Ann\0e \xC3\xA9", 8));

    prefs.SetInt("coins", INT_MAX);
    EXPECT_EQ(prefs.GetInt("coins"), INT_MAX);

    prefs.Delete("coins");
    // Deleting a key that was not set must do nothing.
    prefs.Delete("never-set");
    EXPECT_FALSE(prefs.Has("coins"));
    EXPECT_EQ(prefs.GetInt("coins", 3), 3);
    EXPECT_TRUE(prefs.Has("volume"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.Has("volume"));
    EXPECT_FALSE(prefs.Has("name"));
}

TEST_P(PreferencesBackendTest, ReadingAnotherTypeGivesTheDefault) {
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "12");

    // Values are not converted between types: the int 5 read as a float gives the default -1, not
    // 5.
    EXPECT_EQ(prefs.GetString("i", "def"), "def");
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f", "def"), "def");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);  // text that looks like a number is still text
    EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);

    prefs.SetString("i", "now text");  // setting another type replaces the value
    EXPECT_EQ(prefs.GetString("i"), "now text");
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
}

TEST_P(PreferencesBackendTest, KeysThatLookLikeSqlAreJustKeys) {
    // The quote and bracket would end a string in an SQL statement built by pasting the key in, so
    // this holds only while keys and values are passed as data.
    const char* nasty = "x'); DROP TABLE prefs;--";
    prefs.SetInt("other", 1);
    prefs.SetString(nasty, "'; DELETE FROM prefs; --");
    // The empty string is a key like the others.
    prefs.SetInt("", 2);

    EXPECT_EQ(prefs.GetString(nasty), "'; DELETE FROM prefs; --");
    EXPECT_EQ(prefs.GetInt("other"), 1);
    EXPECT_EQ(prefs.GetInt(""), 2);
    prefs.Delete(nasty);
    EXPECT_FALSE(prefs.Has(nasty));
    EXPECT_EQ(prefs.GetInt("other"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PreferencesBackendTest,
    ::testing::Values(
        BackendKind{"Memory", [](const TempDir&) { return Preferences::InMemory(); }},
        BackendKind{"Sqlite", [](const TempDir& dir) { return Preferences::OpenFile(dir / "prefs.db"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The file store ---

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir / "prefs.db"; }

    TempDir dir;
    engine::CapturingLogSink log;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveReopening) {
    {
        Preferences prefs = Preferences::OpenFile(File());
        prefs.SetInt("level", 4);
        prefs.SetFloat("music", 0.25f);
        prefs.SetString("x'); DROP TABLE prefs;--", "kept");
        prefs.SetInt("gone", 1);
        prefs.Delete("gone");
    }
    Preferences prefs = Preferences::OpenFile(File());
    EXPECT_EQ(prefs.GetInt("level"), 4);
    EXPECT_EQ(prefs.GetFloat("music"), 0.25f);
    EXPECT_EQ(prefs.GetString("x'); DROP TABLE prefs;--"), "kept");
    EXPECT_FALSE(prefs.Has("gone"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The value must be on disk when the call returns, not when the store is closed: a process
// that dies right after setting it still leaves it behind.
TEST_F(SqlitePreferencesTest, ValueSetIsKeptWhenTheProcessDiesAtOnce) {
    // The block runs in a child process. std::_Exit skips destructors, so the store is not closed
    // there, and the parent then has to find the value in the same file.
    EXPECT_EXIT(
        {
            Preferences prefs = Preferences::OpenFile(File());
            prefs.SetInt("coins", 99);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Preferences::OpenFile(File()).GetInt("coins"), 99);
}

// Rewrites a stretch of a database that was valid, as a bad sector or a torn copy would.
void Scribble(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before its bytes are read. 400 values of 40 bytes make
        // 16000 bytes, enough to pass the 12000 the damage reaches.
        Preferences prefs = Preferences::OpenFile(file);
        for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ReadAll(file);
    // Keeps the loop below inside the string. A failed ASSERT returns from this function alone,
    // which is why it must return void.
    ASSERT_GT(bytes.size(), 12000u);
    // The first 4104 bytes stay as they were, SQLite's 100-byte header among them. The file still
    // looks like a database, so the damage has to be found further in.
    for (size_t i = 4096 + 8; i < 12000; ++i) bytes[i] = static_cast<char>(i * 31);
    WriteAll(file, bytes);
}

TEST_F(SqlitePreferencesTest, DamagedFileIsKeptAsideAndAFreshStoreBegun) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const std::filesystem::path& f) { WriteAll(f, std::string(5000, '#')); }},
        {"damaged pages", Scribble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so that exactly one file kept aside can be expected below.
        TempDir caseDir;
        const std::filesystem::path file = caseDir / "prefs.db";
        c.damage(file);
        const std::string damaged = ReadAll(file);
        // Drops what the previous case logged, so the count below covers this opening alone.
        log.Clear();

        {
            // Uses the backend directly to ask IsPersistent: after damage the new store must be on
            // disk, not a fallback in memory. The scope closes it before the files are looked at.
            engine::SqlitePreferenceBackend backend(file);
            EXPECT_TRUE(backend.IsPersistent());
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "damaged"), 1);
        const std::vector<std::string> aside = FileNames(caseDir.Path(), "prefs.db.corrupt");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(caseDir.Path() / aside[0]), damaged);

        Preferences prefs = Preferences::OpenFile(file);
        // One of the keys Scribble wrote: the new store starts empty and does not salvage old
        // values.
        EXPECT_FALSE(prefs.Has("key1"));
        prefs.SetInt("fresh", 1);
        // Opened a second time while prefs is still open, so the value must already be in the
        // file.
        EXPECT_EQ(Preferences::OpenFile(file).GetInt("fresh"), 1);
    }
}

TEST_F(SqlitePreferencesTest, AnEarlierDamagedCopyIsNotOverwritten) {
    WriteAll(File(), "first damage, first damage, first damage, first damage, first damage!!");
    { Preferences::OpenFile(File()); }
    WriteAll(File(), "second damage, second damage, second damage, second damage, second!!");
    { Preferences::OpenFile(File()); }
    const std::vector<std::string> aside = FileNames(dir.Path(), "prefs.db.corrupt");
    ASSERT_EQ(aside.size(), 2u);
    // Six characters tell the copies apart: "first " with its space, and "second". Sorting them
    // keeps the test independent of the order in which the files are listed.
    std::vector<std::string> kept{ReadAll(dir.Path() / aside[0]).substr(0, 6),
                                  ReadAll(dir.Path() / aside[1]).substr(0, 6)};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first ", "second"}));
}

TEST_F(SqlitePreferencesTest, UnusableLocationKeepsValuesForTheRun) {
    WriteAll(dir / "a-file", "x");
    // The parent of this path is a regular file, so no database can be created there.
    engine::SqlitePreferenceBackend backend(dir / "a-file" / "prefs.db");
    EXPECT_FALSE(backend.IsPersistent());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot open"), 1);

    // Storing still succeeds without a file, and the value can be read back while the backend
    // lives.
    EXPECT_TRUE(backend.Store("k", 3));
    EXPECT_EQ(backend.Load("k"), engine::PreferenceValue(3));
}

}  // namespace
