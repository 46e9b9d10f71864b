/*
 * Runs queued file writes against a real temporary folder. WriteAsync takes a path and bytes and
 * returns a handle; a test polls or waits on that handle, then reads success, the error text and
 * the file itself. The cases cover replacing a file, order, failure, a writer that ends with work
 * queued, and lockstep mode, where no waiting is needed.
 */
#include "engine/storage/FileWriter.h"

#include "engine/core/Lockstep.h"

#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::FileWriteHandle;
using engine::FileWriter;
using storage_test::ReadAll;
using storage_test::TempDir;
using storage_test::WriteAll;

// The main loop's way of waiting: poll once a frame. Real I/O, so the bound is generous; a
// finished write stops the loop at once.
bool PollUntilDone(const FileWriteHandle& handle) {
    // Yielding lets the writing thread run; the bound turns a write that hangs into a failed test
    // instead of an endless one.
    for (long polls = 0; polls < 50'000'000 && !handle.IsDone(); ++polls) std::this_thread::yield();
    return handle.IsDone();
}

TEST(FileWriterTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    WriteAll(dir / "save.json", "old contents, longer than the new ones");
    FileWriter writer;

    // The length is given because the text holds a null byte: 3 + 1 + 5 = 9 bytes, where a plain
    // literal would stop after "new".
    FileWriteHandle handle = writer.WriteAsync(dir / "save.json", std::string("new\0bytes", 9));
    ASSERT_TRUE(PollUntilDone(handle));
    EXPECT_TRUE(handle.Succeeded());
    EXPECT_EQ(handle.Error(), "");
    EXPECT_EQ(handle.Path(), dir / "save.json");
    EXPECT_EQ(ReadAll(dir / "save.json"), std::string("new\0bytes", 9));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp"));
}

TEST(FileWriterTest, WritesLandInTheOrderAsked) {
    TempDir dir;
    FileWriter writer;
    std::vector<FileWriteHandle> handles;
    for (int i = 0; i < 20; ++i) handles.push_back(writer.WriteAsync(dir / "save.json", std::to_string(i)));
    // Waiting for the last handle is enough: writes finish in the order asked, so once "19" is
    // written the nineteen before it are done too.
    handles.back().Wait();
    for (const FileWriteHandle& h : handles) EXPECT_TRUE(h.Succeeded()) << h.Error();
    EXPECT_EQ(ReadAll(dir / "save.json"), "19");
}

TEST(FileWriterTest, FailedWriteReportsItsErrorAndKeepsTheOldFile) {
    TempDir dir;
    WriteAll(dir / "a-file", "x");
    std::filesystem::create_directories(dir / "a-folder" / "inside");
    struct Case {
        std::filesystem::path target;
        const char* error;
    };
    const Case cases[] = {
        {dir / "a-file" / "save.json", "cannot create"},  // its folder is a file
        {dir / "a-folder", "cannot replace"},             // a folder stands where the file would go
    };
    FileWriter writer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        FileWriteHandle handle = writer.WriteAsync(c.target, "bytes");
        handle.Wait();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_FALSE(handle.Succeeded());
        EXPECT_NE(handle.Error().find(c.error), std::string::npos) << handle.Error();
        EXPECT_NE(handle.Error().find(c.target.filename().string()), std::string::npos) << handle.Error();
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a-folder" / "inside"));
    // A write that fails at the replacing step must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "a-folder.tmp"));
}

TEST(FileWriterTest, WriterFinishesQueuedWritesBeforeItEnds) {
    TempDir dir;
    FileWriteHandle handle;
    EXPECT_FALSE(handle.IsDone());  // a handle for no write
    EXPECT_FALSE(handle.Succeeded());
    {
        FileWriter writer;
        // Nothing waits on the handle here. The writer's destructor at the closing brace has to
        // finish the write, and the handle must stay usable after the writer is gone.
        handle = writer.WriteAsync(dir / "last.json", "saved at exit");
    }
    EXPECT_TRUE(handle.Succeeded());
    EXPECT_EQ(ReadAll(dir / "last.json"), "saved at exit");
}

}  // namespace

TEST(FileWriterTest, InLockstepAWriteIsDoneAtTheFirstLook) {
    TempDir dir;
    FileWriter writer;
    // Switched on after the writer was built, so the mode has to take effect without a new writer.
    // It is set through a static call and outlasts the test unless turned off at the end.
    engine::Lockstep::Set(true);
    std::vector<FileWriteHandle> handles;
    for (int i = 0; i < 5; ++i)
        handles.push_back(writer.WriteAsync(dir / "pack.json", std::string(1 << 20, 'x')));
    for (const FileWriteHandle& handle : handles) EXPECT_TRUE(handle.IsDone() && handle.Succeeded());
    engine::Lockstep::Set(false);
}
