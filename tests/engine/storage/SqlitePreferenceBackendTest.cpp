/*
 * Checks what the preference store does when its file is damaged or cannot be written, and that
 * values pass unchanged between stores. A test first prepares a file, by saving through
 * Preferences, by overwriting bytes, or in a child process that exits without closing its store.
 * It then opens that file again and compares the answers, the log lines and the bytes left on
 * disk. The fixture's log gathers lines for the whole test, so the loops that use it clear it
 * between preparing a case and the open under test. Inner scopes close a store before the original
 * file's bytes are compared.
 */
#include "engine/storage/SqlitePreferenceBackend.h"

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceBackend.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/storage/ChildProcess.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::PreferenceValue;
using engine::Preferences;
using engine::SqlitePreferenceBackend;
using storage_test::ChildReport;
using storage_test::FileNames;
using storage_test::ReadAll;
using storage_test::RunInChild;
using storage_test::TempDir;
using storage_test::WriteAll;

using Access = SqlitePreferenceBackend::Access;

const std::string kRecord = R"({"_ID":"p1","_Money":1234.5,"_LevelStar":2,"_OnTutorial":1})";

// Each test gets its own folder and its own empty log, because gtest builds a new fixture object
// for every test.
class SqlitePreferenceBackendTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return dir / "prefs.db"; }

    // Every error and warning line, for a message on failure.
    std::string Problems() const {
        std::string text;
        for (const auto& line : log.Lines()) {
            // The comparison relies on LogLevel values rising with severity.
            if (line.level >= LogLevel::Warning) text += line.message + "\n";
        }
        return text;
    }

    TempDir dir;
    engine::CapturingLogSink log;
};

// The data files of `folder` with the size and a hash of their bytes, to show that nothing was
// written. A "-shm" index is left out: readers may update it, and it holds nothing of its own.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Two of these maps can only be compared within one run of the program, since std::hash
    // promises equal results only there.
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The size check comes first because for a shorter name size() - 4 would wrap around and
        // compare would throw.
        if (name.size() >= 4 && name.compare(name.size() - 4, 4, "-shm") == 0) continue;
        const std::string bytes = ReadAll(entry.path());
        contents[name] =
            std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return contents;
}

// The store closes when prefs goes out of scope, so on return the values are in the file itself
// and not only in its log.
void SaveRecord(const std::filesystem::path& file) {
    Preferences prefs = Preferences::OpenFile(file);
    prefs.SetString("PlayerData", kRecord);
    prefs.SetInt("Localization", 2);
}

// --- Damaged files ---

// A store of a few pages whose table page is then overwritten, as a bad sector would.
void DamageTablePage(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before the bytes are read, which brings the pages from
        // the log into the main file. The 24 values of 300 characters come to 7200 bytes, more
        // than one 4096-byte page can hold.
        Preferences prefs = Preferences::OpenFile(file);
        for (int i = 0; i < 24; ++i) prefs.SetString("key" + std::to_string(i), std::string(300, 'v'));
    }
    std::string bytes = ReadAll(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Page 2 starts at offset 4096, after the page with the file header. Its first byte gives the
    // kind of b-tree page and becomes 0x5a (the low byte of 4096 is 0), which is no valid kind.
    // The header on page 1 stays intact, so SQLite still takes the file for a database and fails
    // only on reaching this page.
    for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = static_cast<char>(0x5a ^ i);
    WriteAll(file, bytes);
}

TEST_F(SqlitePreferenceBackendTest, ADamagedFileIsReportedWithTheFindingOnceItIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        const char* finding;
    };
    // The two cases fail at different depths: 5000 '#' characters lack SQLite's header, while the
    // damaged page shows up only when the tree is read. The second finding has no closing bracket
    // because only the start of the message is matched.
    const Case cases[] = {
        {"not a database", [](const std::filesystem::path& f) { WriteAll(f, std::string(5000, '#')); },
         "(file is not a database)"},
        {"damaged table page", DamageTablePage, "(Page 2: btreeInitPage() returns error code 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::filesystem::path file = caseDir / "prefs.db";
        c.damage(file);
        // Read before the backend opens the file, because opening moves these bytes to another
        // name.
        const std::string damaged = ReadAll(file);
        // Drops the lines of the previous case, and any logged while DamageTablePage saved its
        // values, so that the count of one below belongs to this open alone.
        log.Clear();

        SqlitePreferenceBackend backend(file);
        // Still persistent: with the damaged file moved away, the store goes on with a new file.
        EXPECT_TRUE(backend.IsPersistent());
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << Problems();
        const std::string line = log.Lines().back().message;
        EXPECT_NE(line.find(c.finding), std::string::npos) << line;
        // "not an error" is SQLite's text for a successful result. It would appear if the message
        // were fetched after a later call had already replaced the failure.
        EXPECT_EQ(line.find("not an error"), std::string::npos) << line;
        const std::vector<std::string> aside = FileNames(caseDir.Path(), "prefs.db.corrupt-");
        // Has to be fatal, since aside[0] is used next.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find("kept it as " + (caseDir.Path() / aside[0]).string()), std::string::npos) << line;
        EXPECT_EQ(ReadAll(caseDir.Path() / aside[0]), damaged);
    }
}

TEST_F(SqlitePreferenceBackendTest, ADamagedFileThatCannotBeMovedIsLeftAsItIs) {
    // A name so long that the name to keep it under cannot be made.
    const std::filesystem::path file = dir.Path() / (std::string(240, 'p') + ".db");
    const std::string damaged(5000, '#');
    WriteAll(file, damaged);
    {
        SqlitePreferenceBackend backend(file);
        // Neither persistent nor read-only means that the store has nothing to do with the file
        // and lives in memory, which is why Store returns true below.
        EXPECT_FALSE(backend.IsPersistent());
        EXPECT_FALSE(backend.IsReadOnly());
        ASSERT_EQ(log.Count(LogLevel::Error), 1) << Problems();
        // With one error in total, this fragment and the next must come from the same line.
        EXPECT_EQ(log.Count(LogLevel::Error, "cannot be kept aside ("), 1) << Problems();
        EXPECT_EQ(log.Count(LogLevel::Error, ": File name too long); it is left as it is"), 1) << Problems();
        EXPECT_FALSE(log.Contains("kept it as"));
        EXPECT_TRUE(backend.Store("coins", 3));  // the run goes on in memory
        EXPECT_EQ(backend.Load("coins"), engine::PreferenceValue(3));
    }
    EXPECT_EQ(ReadAll(file), damaged);
    // Also shows that no log, index or partial copy was left beside the file, as their names would
    // begin with "p" too.
    EXPECT_EQ(FileNames(dir.Path(), "p").size(), 1u);
}

// --- Stores that cannot be written ---

struct SavedStore {
    const char* name;
    std::function<void(const std::filesystem::path&)> save;
};

// How a record can be left on disk: by a run that ended well, or by one killed right after saving,
// which leaves the newest values in the log beside the file.
const SavedStore kSavedStores[] = {
    {"closed cleanly", SaveRecord},
    {"killed after saving",
     [](const std::filesystem::path& file) {
         // Needs a process of its own: _exit skips destructors, so the store is never closed and
         // its log is not merged into the file.
         EXPECT_EQ(RunInChild([&](ChildReport&) {
                       Preferences prefs = Preferences::OpenFile(file);
                       prefs.SetString("PlayerData", kRecord);
                       prefs.SetInt("Localization", 2);
                       ::_exit(0);
                   }),
                   "");
         // Without a filled log this case would be no different from the clean one.
         EXPECT_GT(std::filesystem::file_size(file.string() + "-wal"), 0u);
     }},
};

TEST_F(SqlitePreferenceBackendTest, AReadOnlyStorePlaysFromTheRecordWrittenEarlier) {
    for (const SavedStore& saved : kSavedStores) {
        SCOPED_TRACE(saved.name);
        TempDir caseDir;
        // Characters that mean something in the URI the file is opened by.
        const std::filesystem::path folder = caseDir / "100% saved? #1";
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = folder / "prefs.db";
        saved.save(file);
        // Taken before the read-only open, so any byte which that open, the failed saves or the
        // close changes will show up.
        const auto before = Contents(folder);
        log.Clear();
        {
            // Read-only by request here; the folder is writable, so only the access mode holds the
            // writes back.
            Preferences prefs(std::make_unique<SqlitePreferenceBackend>(file, Access::ReadOnly));
            EXPECT_TRUE(prefs.IsReadOnly());
            EXPECT_FALSE(prefs.IsPersistent());
            EXPECT_EQ(prefs.GetString("PlayerData"), kRecord);
            EXPECT_EQ(prefs.GetInt("Localization"), 2);
            EXPECT_EQ(log.Count(LogLevel::Error, "progress will not be saved"), 1) << Problems();

            // Saving every frame fails every frame, quietly: the line at open said it all.
            for (int frame = 0; frame < 50; ++frame) {
                EXPECT_FALSE(prefs.SetString("PlayerData", "newer " + std::to_string(frame)));
            }
            EXPECT_FALSE(prefs.SetInt("Localization", 5));
            EXPECT_EQ(prefs.GetString("PlayerData"), "newer 49");  // this run still sees its own changes
            EXPECT_EQ(prefs.GetInt("Localization"), 5);
            // The 51 failed saves added no line to the one from opening.
            EXPECT_EQ(log.Lines().size(), 1u) << Problems();
        }
        // Compared before the file is opened for writing on the next line, since that open may
        // merge the log and change the files.
        EXPECT_EQ(Contents(folder), before);
        EXPECT_EQ(Preferences::OpenFile(file).GetString("PlayerData"), kRecord);
    }
}

TEST_F(SqlitePreferenceBackendTest, ADamagedReadOnlyFileIsLeftAsItIs) {
    const std::string damaged(5000, '#');
    WriteAll(File(), damaged);
    {
        SqlitePreferenceBackend backend(File(), Access::ReadOnly);
        EXPECT_FALSE(backend.IsPersistent());
        EXPECT_FALSE(backend.IsReadOnly());  // nothing was read from it
        EXPECT_EQ(log.Count(LogLevel::Error, "is damaged (file is not a database) and cannot be kept aside"),
                  1)
            << Problems();
        // Succeeds, unlike a save to a read-only store, because the run has fallen back to plain
        // memory.
        EXPECT_TRUE(backend.Store("coins", 3));
    }
    // An empty prefix matches every name, so this is the whole folder.
    EXPECT_EQ(FileNames(dir.Path(), ""), std::vector<std::string>{"prefs.db"});
    EXPECT_EQ(ReadAll(File()), damaged);
}

// The real thing: a folder the game may read but not write. Root writes wherever it likes, so
// as root the check runs in a child that gives its rights up first.
TEST_F(SqlitePreferenceBackendTest, AFolderThatCannotBeWrittenIsFoundOutAndReadFrom) {
    // `expected` is the value that must be read, and a null `warning` means that no warning may be
    // logged.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> save;
        std::string expected;
        const char* warning;
    };
    const auto killedWithoutIndex = [](const std::filesystem::path& file) {
        {
            // Closing this store puts "older" into the main file. The killed save then leaves
            // kRecord only in the log, so the value read tells which of the two was used.
            Preferences prefs = Preferences::OpenFile(file);
            prefs.SetString("PlayerData", "older");
        }
        kSavedStores[1].save(file);
        std::filesystem::remove(file.string() + "-shm");
    };
    const Case cases[] = {
        {kSavedStores[0].name, kSavedStores[0].save, kRecord, nullptr},
        {kSavedStores[1].name, kSavedStores[1].save, kRecord, nullptr},
        // Without its index the log cannot be read from a read-only folder: the file's own
        // values are played, and the log waits for a run that can write.
        {"killed, index lost", killedWithoutIndex, "older", "cannot be read while it cannot be written"},
    };
    ::chmod(dir.Path().c_str(), 0755);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = dir / c.name;
        std::filesystem::create_directory(folder);
        const std::filesystem::path file = folder / "prefs.db";
        c.save(file);
        const auto before = Contents(folder);
        // Mode 0555 allows listing and reading but no new, renamed or removed files. It is set
        // last because saving needs to create files.
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

        const std::string report = RunInChild([&](ChildReport& report) {
            // The group goes first: once setuid has given up root, setgid would be refused.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                report.Check(false, "cannot give up root's rights");
                return;
            }
            engine::CapturingLogSink childLog;
            // No access mode is passed, so the backend has to discover by itself that it cannot
            // write.
            SqlitePreferenceBackend backend(file);
            report.Check(backend.IsReadOnly(), "the store should be read-only");
            report.Check(backend.Load("PlayerData") == engine::PreferenceValue(c.expected),
                         "the record was not read");
            report.Check(!backend.Store("PlayerData", std::string("newer")), "a write should fail");
            report.Check(childLog.Count(LogLevel::Error, "progress will not be saved") == 1,
                         "one line should say that progress will not be saved");
            report.Check(childLog.Count(LogLevel::Error) == 1, "only one error line");
            report.Check(childLog.Count(LogLevel::Warning) == (c.warning ? 1 : 0), "warnings");
            if (c.warning)
                report.Check(childLog.Count(LogLevel::Warning, c.warning) == 1, "the log is not mentioned");
            // The captured lines are added only when a check has failed, to explain it; a passing
            // child must return an empty report.
            if (report.Text().empty()) return;
            for (const auto& line : childLog.Lines()) report.Check(false, "logged: " + line.message);
        });
        ::chmod(folder.c_str(), 0755);
        // The folder is made writable again before this point because a skip leaves the test at
        // once, and TempDir must still be able to delete the files inside.
        if (report.find("cannot give up root's rights") != std::string::npos) GTEST_SKIP() << report;
        EXPECT_EQ(report, "");
        EXPECT_EQ(Contents(folder), before);
    }
}

TEST(MemoryPreferenceBackendTest, CanStandInForAReadOnlyStore) {
    auto backend = std::make_unique<engine::MemoryPreferenceBackend>();
    // Must be set before the backend is moved into Preferences, which owns it from then on.
    backend->SetReadOnly(true);
    Preferences prefs(std::move(backend));
    EXPECT_TRUE(prefs.IsReadOnly());
    EXPECT_FALSE(prefs.SetInt("coins", 4));
    // The value is kept although SetInt returned false, the same contract as a read-only SQLite
    // store.
    EXPECT_EQ(prefs.GetInt("coins"), 4);
}

}  // namespace

// Keys go in as b, a, c and must come out as a, b, c. Comparing the values also compares their
// types, so an int that came back as a float would fail. 0.5 has an exact binary form, so no
// tolerance is needed.
TEST(PreferenceEntries, EveryStoreListsItsValuesInKeyOrderAndTakesThemBack) {
    TempDir dir;
    Preferences file = Preferences::OpenFile(dir / "prefs.db");
    Preferences memory = Preferences::InMemory();
    for (Preferences* prefs : {&file, &memory}) {
        prefs->SetString("b", "text");
        prefs->SetInt("a", -4);
        prefs->SetFloat("c", 0.5f);
        const std::vector<std::pair<std::string, PreferenceValue>> expected = {
            {"a", -4}, {"b", std::string("text")}, {"c", 0.5f}};
        EXPECT_EQ(prefs->Entries(), expected);
        Preferences copy = Preferences::InMemory();
        copy.SetEntries(prefs->Entries());
        EXPECT_EQ(copy.Entries(), expected);
    }
}
