/*
 * Tests reading, writing, replacing and moving files in a real temporary folder. Failures are
 * provoked for real too, with a lowered file size limit or a non-empty folder in the way, and the
 * tests check the return value, what is left on disk and often the log. A failed replacement must
 * leave what was there before and no temporary file.
 */
#include "platform/storage/FileStorage.h"
#include "TempFolder.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace {

struct StorageFixture : testing::Test {
    TempFolder temp { "storage" };
    // Refers into temp, so temp must be declared before it.
    const std::filesystem::path& folder = temp.Path();
    std::string save = temp.File("save");

    void SetUp() override { Log::Clear(); }

    size_t FilesInFolder() const
    {
        // The empty braces make the end iterator; the count takes files and folders alike.
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

// Lowers the largest file this process may write, so that a write fails midway
// as it does on a full disk.
struct FileSizeLimit {
    rlimit previous {};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead. The signal stays ignored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit lowered = previous;
        // Lowering just the soft limit lets the destructor raise it again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
};

TEST_F(StorageFixture, TextRoundTripsAndAMissingFileIsReportedWithoutThrowing)
{
    std::string text = "{\"playerInfo\":{\"이름\":\"냥이\"}}\n두 번째 줄";
    ASSERT_TRUE(FileStorage::WriteAllText(save, text));
    EXPECT_EQ(FileStorage::ReadAllText(save), text);

    EXPECT_EQ(FileStorage::ReadAllText((folder / "none").string()), std::nullopt);
    EXPECT_TRUE(Log::Contains("reading " + (folder / "none").string() + " failed"));
    // The parent folder is missing, and writing does not create it.
    EXPECT_FALSE(FileStorage::WriteAllText((folder / "no-folder" / "save").string(), text));
}

TEST_F(StorageFixture, AtomicReplaceSwapsTheWholeTextAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(FileStorage::ReplaceAtomically(save, "old"));
    ASSERT_TRUE(FileStorage::ReplaceAtomically(save, "new and longer"));
    EXPECT_EQ(FileStorage::ReadAllText(save), "new and longer");
    EXPECT_FALSE(FileStorage::Exists(FileStorage::TemporaryPathFor(save)));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(StorageFixture, WriteFailingMidwayKeepsTheOldFile)
{
    ASSERT_TRUE(FileStorage::ReplaceAtomically(save, "the old save"));
    std::string large(64 * 1024, 'x');
    {
        // 64 KiB of text meets a limit of 1024 bytes. The limit ends with this block, before the
        // checks below.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(FileStorage::ReplaceAtomically(save, large));
    }
    EXPECT_EQ(FileStorage::ReadAllText(save), "the old save");
    EXPECT_FALSE(FileStorage::Exists(FileStorage::TemporaryPathFor(save)));
    EXPECT_TRUE(Log::Contains("writing " + FileStorage::TemporaryPathFor(save) + " failed"));
}

TEST_F(StorageFixture, RenameFailureRemovesTheTemporaryFile)
{
    // A folder with something in it cannot be replaced by a file.
    std::filesystem::create_directories(folder / "save" / "inside");
    EXPECT_FALSE(FileStorage::ReplaceAtomically(save, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save" / "inside"));
    EXPECT_FALSE(FileStorage::Exists(FileStorage::TemporaryPathFor(save)));
    EXPECT_TRUE(Log::Contains("replacing " + save + " failed"));
}

TEST_F(StorageFixture, MoveKeepsAFileUnderANewName)
{
    ASSERT_TRUE(FileStorage::WriteAllText(save, "broken{"));
    std::string kept = FileStorage::Join(folder.string(), "save.unreadable-2026-12-23");
    ASSERT_TRUE(FileStorage::Move(save, kept));
    EXPECT_FALSE(FileStorage::Exists(save));
    EXPECT_EQ(FileStorage::ReadAllText(kept), "broken{");
    // The first move took the file away, so there is no source left.
    EXPECT_FALSE(FileStorage::Move(save, kept));
}

}
