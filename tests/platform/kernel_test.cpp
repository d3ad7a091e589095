// Kernel calls: tick counts, files and their errors, the current folder,
// global memory blocks, message texts and the last error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/own_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::headless::TheVirtualClock;

// Put into the last error before a call. If it is still there afterwards, the call left the last
// error alone; if ERROR_SUCCESS is there, the call cleared it.
constexpr DWORD kUntouched = 0xC0FFEE;

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the next call looks at it. An existing file is overwritten.
void WriteText(const char* path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that cannot be opened gives nullopt and an empty file gives "", so the tests can tell "no
// file" from "truncated".
std::optional<std::string> ReadText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class KernelTest : public testing::Test {
protected:
    // Installs the clock but does not reset its time, so tests that compare times call Set()
    // first.
    void SetUp() override { platform::InstallClock(&TheVirtualClock()); }
    // The clock outlives the test, while the observer refers to the test's local variables, so it
    // has to be removed before another test sleeps.
    void TearDown() override { TheVirtualClock().SetSleepObserver(nullptr); }

    ScratchFolder m_folder;
};

TEST_F(KernelTest, TickCountMovesOnlyAtTheSystemTick) {
    struct Case {
        uint64_t nowMs;
        DWORD tickCount;
        DWORD timeGetTime;
    };
    // Ticks come 64 times a second, every 15.625 ms, and the count is the time of the last tick,
    // rounded down. At 46 ms two ticks have passed (31.25, so 31); at 47 ms the third has (46.875,
    // so 46). timeGetTime() follows every millisecond.
    const Case cases[] = {
        {0, 0, 0},           {15, 0, 15},          {16, 15, 16},
        {31, 15, 31},        {32, 31, 32},         {46, 31, 46},
        {47, 46, 47},        {999, 984, 999},      {1000, 1000, 1000},
        {1015, 1000, 1015},  {1016, 1015, 1016},
        // Past 2^32 ms both wrap as 32-bit counts; the tick is still exact.
        {uint64_t{1} << 32, 4294967281u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nowMs);
        TheVirtualClock().Set(c.nowMs);
        EXPECT_EQ(GetTickCount(), c.tickCount);
        EXPECT_EQ(timeGetTime(), c.timeGetTime);
    }
}

TEST_F(KernelTest, TickCountChanges64TimesASecondAndNeverLeads) {
    std::set<DWORD> seen;
    // Steps of 1 ms cannot skip a tick. The largest lag appears at 31 ms, for example, where the
    // count is still 15, which is 16 behind.
    for (uint64_t ms = 0; ms < 2000; ++ms) {
        TheVirtualClock().Set(ms);
        const DWORD tick = GetTickCount();
        ASSERT_LE(tick, ms);
        // Less than one tick behind, plus the truncated fraction.
        ASSERT_LE(ms - tick, 16u) << "at " << ms;
        seen.insert(tick);
    }
    // Two seconds hold 2 x 64 = 128 ticks, counting the one at 0; the last starts at 1984 ms.
    EXPECT_EQ(seen.size(), 128u);
}

TEST_F(KernelTest, SleepLetsTheObserverLookBeforeTheClockMoves) {
    TheVirtualClock().Set(1000);
    std::vector<std::pair<uint32_t, DWORD>> sleeps;
    // Notes the requested sleep and the time at the moment of the call, which shows whether the
    // clock has moved yet.
    TheVirtualClock().SetSleepObserver([&](uint32_t ms) { sleeps.emplace_back(ms, timeGetTime()); });
    Sleep(40);
    Sleep(0);
    EXPECT_EQ(timeGetTime(), 1040u);
    // Sleep(40) is seen at 1000 and only then moves the clock to 1040. Sleep(0) also reaches the
    // observer, though it moves nothing.
    EXPECT_EQ(sleeps, (std::vector<std::pair<uint32_t, DWORD>>{{40, 1000}, {0, 1040}}));
}

TEST(KernelClockDeathTest, ReadingTheClockBeforeOneIsInstalledAborts) {
    // This style runs the test program afresh for the child instead of going on from a bare fork,
    // which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so removing the clock does not affect the tests
    // that follow here.
    EXPECT_DEATH(
        {
            platform::InstallClock(nullptr);
            GetTickCount();
        },
        "clock was read before");
}

TEST_F(KernelTest, DispositionsCreateTruncateOrRefuseAsTheyShould) {
    struct Case {
        DWORD disposition;
        bool fileExists;
        bool opens;
        DWORD lastError;
        std::optional<std::string> contentAfter;  // nullopt: no file
    };
    // CREATE_ALWAYS and OPEN_ALWAYS succeed on an existing file and still report
    // ERROR_ALREADY_EXISTS, so the last error alone does not mean failure. The two differ in the
    // content: the first empties the file, the second keeps "old".
    const Case cases[] = {
        {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, std::nullopt},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, std::nullopt},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "disposition " << c.disposition << (c.fileExists ? ", file exists" : ""));
        // Removing a file that is not there is no error, so the first round needs no special case.
        std::filesystem::remove("page.bmp");
        if (c.fileExists) WriteText("page.bmp", "old");
        // The table expects ERROR_SUCCESS after a plain success, so CreateFileA has to clear this
        // value itself.
        SetLastError(kUntouched);
        HANDLE file = CreateFileA("page.bmp", GENERIC_READ | GENERIC_WRITE, 0, nullptr, c.disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(GetLastError(), c.lastError);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        if (file != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(file));
        }
        EXPECT_EQ(ReadText("page.bmp"), c.contentAfter);
    }
}

TEST_F(KernelTest, CreateFileFailuresSayWhy) {
    std::filesystem::create_directory("SaveTW17");
    // Serves both as a file standing where a folder is needed and as a valid file for the calls
    // with bad parameters.
    WriteText("printer.dta", "data");
    // Opening a FIFO with no writer (or reader) would wait for good.
    ASSERT_EQ(mkfifo("pipe.t17", 0600), 0);
    struct Case {
        const char* path;
        DWORD access;
        DWORD disposition;
        DWORD lastError;
    };
    // A missing folder, or a file in a folder's place, gives "path not found". A folder is refused
    // with "access denied", and pipes and devices as a bad file type, whatever the disposition.
    // Also invalid are dispositions just outside the range, no access rights, truncating without
    // write access, and a null path.
    const Case cases[] = {
        {"missing/page.bmp", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {"missing/page.bmp", GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
        {"printer.dta/page.bmp", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {"SaveTW17", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {"SaveTW17", GENERIC_WRITE, OPEN_ALWAYS, ERROR_ACCESS_DENIED},
        {"pipe.t17", GENERIC_READ, OPEN_EXISTING, ERROR_BAD_FILE_TYPE},
        {"pipe.t17", GENERIC_WRITE, CREATE_ALWAYS, ERROR_BAD_FILE_TYPE},
        {"pipe.t17", GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, ERROR_BAD_FILE_TYPE},
        {"/dev/zero", GENERIC_READ, OPEN_EXISTING, ERROR_BAD_FILE_TYPE},
        {"printer.dta", GENERIC_READ, 0, ERROR_INVALID_PARAMETER},
        {"printer.dta", GENERIC_READ, TRUNCATE_EXISTING + 1, ERROR_INVALID_PARAMETER},
        {"printer.dta", 0, OPEN_EXISTING, ERROR_INVALID_PARAMETER},
        {"printer.dta", GENERIC_READ, TRUNCATE_EXISTING, ERROR_INVALID_PARAMETER},
        {nullptr, GENERIC_READ, OPEN_EXISTING, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.path ? c.path : "(null)") << ", disposition " << c.disposition);
        SetLastError(kUntouched);
        EXPECT_EQ(CreateFileA(c.path, c.access, 0, nullptr, c.disposition, 0, nullptr), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), c.lastError);
    }
    // None of the refused calls may have changed the file; the read-only TRUNCATE_EXISTING is the
    // one that could have emptied it.
    EXPECT_EQ(ReadText("printer.dta"), "data");
}

TEST_F(KernelTest, NoWriteFollowsALinkAtTheName) {
    WriteText("victim", "someone else's");
    ASSERT_EQ(symlink("victim", "link"), 0);
    ASSERT_EQ(symlink("nowhere", "dangling"), 0);
    struct Case {
        const char* path;
        DWORD access;
        DWORD disposition;
    };
    const Case cases[] = {
        {"link", GENERIC_WRITE, CREATE_ALWAYS},
        {"link", GENERIC_WRITE, OPEN_ALWAYS},
        {"link", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING},
        {"link", GENERIC_WRITE, TRUNCATE_EXISTING},
        {"dangling", GENERIC_WRITE, CREATE_ALWAYS},
        {"dangling", GENERIC_WRITE, OPEN_ALWAYS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << ", disposition " << c.disposition);
        SetLastError(kUntouched);
        EXPECT_EQ(CreateFileA(c.path, c.access, 0, nullptr, c.disposition, 0, nullptr), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), ERROR_CANT_RESOLVE_FILENAME);
    }
    EXPECT_EQ(ReadText("victim"), "someone else's");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
    // Reading through a link is as before.
    HANDLE read = CreateFileA("link", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(read, INVALID_HANDLE_VALUE);
    CloseHandle(read);

    // A fresh file takes the link's place; the file it pointed at is untouched.
    for (const char* path : {"link", "dangling", "stale"}) {
        SCOPED_TRACE(path);
        if (std::string(path) == "stale") WriteText(path, "left from before");
        HANDLE fresh = CreateFreshFileA(path);
        ASSERT_NE(fresh, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        EXPECT_TRUE(WriteFile(fresh, "new", 3, &written, nullptr));
        EXPECT_TRUE(CloseHandle(fresh));
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(ReadText(path), "new");
    }
    EXPECT_EQ(ReadText("victim"), "someone else's");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
    std::filesystem::create_directory("folder");
    EXPECT_EQ(CreateFreshFileA("folder"), INVALID_HANDLE_VALUE) << "a folder is never removed";
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

TEST_F(KernelTest, AFileInAnOwnFolderIsWrittenThroughNoLink) {
    std::filesystem::create_directory("own");
    std::filesystem::create_directory("elsewhere");
    WriteText("victim", "someone else's");
    const std::vector<uint8_t> bytes = {'p', 'n', 'g'};
    ASSERT_EQ(symlink("../victim", "own/.picture.png.tmp"), 0);
    ASSERT_EQ(symlink("../victim", "own/picture.png"), 0);
    EXPECT_EQ(platform::WriteFileInOwnFolder("own", "picture.png", bytes), ERROR_SUCCESS);
    EXPECT_EQ(ReadText("own/picture.png"), "png");
    EXPECT_FALSE(std::filesystem::is_symlink("own/picture.png"));
    EXPECT_FALSE(std::filesystem::exists("own/.picture.png.tmp"));
    EXPECT_EQ(ReadText("victim"), "someone else's");

    // The folder swapped for a link to another one.
    ASSERT_EQ(symlink("elsewhere", "swapped"), 0);
    EXPECT_EQ(platform::WriteFileInOwnFolder("swapped", "picture.png", bytes), ERROR_CANT_RESOLVE_FILENAME);
    EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
    EXPECT_EQ(platform::WriteFileInOwnFolder("missing", "picture.png", bytes), ERROR_FILE_NOT_FOUND);
}

TEST_F(KernelTest, FilesAreNotInheritedByPrograms) {
    // The lowest free descriptor is the one the next open takes.
    const int next = open("/dev/null", O_RDONLY);
    // Frees the number again, so that CreateFileA takes the same one. The handle does not show its
    // descriptor, so nothing may open a file between these two calls.
    close(next);
    HANDLE file = CreateFileA("page.bmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_NE(fcntl(next, F_GETFD) & FD_CLOEXEC, 0);
    CloseHandle(file);
}

TEST_F(KernelTest, AccessRightsAreEnforcedAndBadHandlesRefused) {
    WriteText("page.bmp", "old");
    char buffer[8];
    // Starts at a value other than 0, so the check below proves that the failed read sets the
    // count.
    DWORD count = 99;

    HANDLE writeOnly = CreateFileA("page.bmp", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writeOnly, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(ReadFile(writeOnly, buffer, sizeof buffer, &count, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(CloseHandle(writeOnly));

    HANDLE readOnly = CreateFileA("page.bmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteFile(readOnly, "new", 3, &count, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Flushing counts as writing, so a read-only handle is refused here too.
    EXPECT_FALSE(FlushFileBuffers(readOnly));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(CloseHandle(readOnly));
    EXPECT_EQ(ReadText("page.bmp"), "old");

    // `readOnly` has been closed above and stands for a stale handle. It must be refused like the
    // invalid and the null one, by reading and by a second close.
    for (HANDLE bad : {readOnly, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr)}) {
        SetLastError(kUntouched);
        EXPECT_FALSE(ReadFile(bad, buffer, sizeof buffer, &count, nullptr));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        SetLastError(kUntouched);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

TEST_F(KernelTest, ReadsStopShortAtTheEndAndSeeksMoveTheFilePointer) {
    HANDLE file = CreateFileA("page.bmp", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD count = 0;
    ASSERT_TRUE(WriteFile(file, "hello world", 11, &count, nullptr));
    EXPECT_EQ(count, 11u);
    ASSERT_TRUE(FlushFileBuffers(file));

    char buffer[64] = {};
    // Writing left the pointer at 11, so without this step the read would begin at the end.
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_BEGIN), 0u);
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &count, nullptr));
    EXPECT_EQ(std::string(buffer, count), "hello world");
    // Reading at the end succeeds with a count of 0; callers recognise the end by the count, not
    // by a failure.
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &count, nullptr));
    EXPECT_EQ(count, 0u);

    // 11 - 5 = 6, where "world" begins. Reading three bytes moves the pointer to 9, and going back
    // five from there gives 4.
    EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_END), 6u);
    EXPECT_TRUE(ReadFile(file, buffer, 3, &count, nullptr));
    EXPECT_EQ(std::string(buffer, count), "wor");
    EXPECT_EQ(SetFilePointer(file, -5, nullptr, FILE_CURRENT), 4u);

    SetLastError(kUntouched);
    EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    // One past the last valid starting point, which is refused as a bad parameter and not as a bad
    // position.
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_END + 1), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // The high part makes a 64-bit position: 4 GiB + 2.
    LONG high = 1;
    // The position is 1 x 2^32 + 2, so the low half comes back as 2 and the high half as 1.
    EXPECT_EQ(SetFilePointer(file, 2, &high, FILE_BEGIN), 2u);
    EXPECT_EQ(high, 1);
    // Success has to clear the error left by the call above: a low half can equal
    // INVALID_SET_FILE_POINTER, and then only the last error tells success from failure.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_TRUE(CloseHandle(file));
}

TEST_F(KernelTest, GetFileSizeLeavesTheFilePointerAndSplitsLargeSizes) {
    HANDLE file = CreateFileA("page.bmp", GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD count = 0;
    ASSERT_TRUE(WriteFile(file, "hello world", 11, &count, nullptr));
    // Not 0, so the check proves that the call writes the high half even for a small file.
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(file, &high), 11u);
    EXPECT_EQ(high, 0u);
    // Moving by 0 from the current position changes nothing and returns where the pointer is.
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 11u) << "the pointer stays where it was";

    // A sparse file of 4 GiB + 3 takes no room on the disk.
    LONG seekHigh = 1;
    // One byte written at offset 2^32 + 2 makes the size 2^32 + 3, which splits into a high half
    // of 1 and a low half of 3.
    SetFilePointer(file, 2, &seekHigh, FILE_BEGIN);
    ASSERT_TRUE(WriteFile(file, "!", 1, &count, nullptr));
    EXPECT_EQ(GetFileSize(file, &high), 3u);
    EXPECT_EQ(high, 1u);
    EXPECT_EQ(GetFileSize(file, nullptr), INVALID_FILE_SIZE) << "too large for 32 bits";
    EXPECT_TRUE(CloseHandle(file));

    SetLastError(kUntouched);
    EXPECT_EQ(GetFileSize(file, &high), INVALID_FILE_SIZE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(KernelTest, MoveFileReplacesOnlyWhenAsked) {
    struct Case {
        const char* to;
        bool targetExists;
        DWORD flags;
        bool moves;
        DWORD lastError;
    };
    constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    // A successful move leaves the last error as it was, unlike CreateFileA, which clears it.
    // Without the replace flag an existing target stops the move, and the added bit 0x2 makes the
    // whole call invalid even though the other flags are fine.
    const Case cases[] = {
        {"page.bmp", true, kReplace, true, kUntouched},
        {"page.bmp", true, MOVEFILE_REPLACE_EXISTING, true, kUntouched},
        {"page.bmp", false, MOVEFILE_WRITE_THROUGH, true, kUntouched},
        {"page.bmp", true, MOVEFILE_WRITE_THROUGH, false, ERROR_ALREADY_EXISTS},
        {"missing/page.bmp", false, kReplace, false, ERROR_PATH_NOT_FOUND},
        {"page.bmp", true, kReplace | 0x2, false, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to << ", flags " << c.flags);
        std::filesystem::remove("page.bmp");
        WriteText("page.tmp", "new");
        if (c.targetExists) WriteText(c.to, "old");
        SetLastError(kUntouched);
        EXPECT_EQ(MoveFileExA("page.tmp", c.to, c.flags), c.moves ? TRUE : FALSE);
        EXPECT_EQ(GetLastError(), c.lastError);
        // The source is gone exactly when the move succeeded; a refused move must leave it intact.
        EXPECT_EQ(ReadText("page.tmp"), c.moves ? std::nullopt : std::optional<std::string>("new"));
        // For the target in the missing folder there is no file to compare, so that case is
        // skipped here.
        if (c.moves || c.targetExists) {
            EXPECT_EQ(ReadText(c.to), c.moves ? "new" : "old");
        }
    }
    // The last case was refused, so the source still exists and has to be removed to test a
    // missing one.
    std::filesystem::remove("page.tmp");
    EXPECT_FALSE(MoveFileExA("page.tmp", "page.bmp", kReplace));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KernelTest, DeleteFileRemovesFilesOnly) {
    WriteText("page.bmp", "old");
    std::filesystem::create_directory("SaveTW17");
    EXPECT_TRUE(DeleteFileA("page.bmp"));
    EXPECT_FALSE(std::filesystem::exists("page.bmp"));
    EXPECT_FALSE(DeleteFileA("page.bmp"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileA("missing/page.bmp"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // A folder is refused even when it is empty.
    EXPECT_FALSE(DeleteFileA("SaveTW17"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(KernelTest, BackslashesInPathsSeparateFolders) {
    std::filesystem::create_directory("SaveTW17");
    // On Linux a backslash is an ordinary character in a file name. Unless it is translated, this
    // would create one oddly named file in the current folder instead of a file inside SaveTW17.
    HANDLE file = CreateFileA(".\\SaveTW17\\p0004.t17.tmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, "page", 4, &written, nullptr));
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(ReadText("SaveTW17/p0004.t17.tmp"), "page");

    // Both paths of a move have to be translated, not just the source.
    EXPECT_TRUE(MoveFileExA(".\\SaveTW17\\p0004.t17.tmp", ".\\SaveTW17\\p0004.t17", MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadText("SaveTW17/p0004.t17"), "page");
    EXPECT_FALSE(std::filesystem::exists("SaveTW17/p0004.t17.tmp"));

    // A missing folder is told from a missing file, as with '/'.
    EXPECT_EQ(CreateFileA(".\\Missing\\p0004.t17", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // The folder exists and only the file is missing, so the error differs from the one above.
    EXPECT_FALSE(DeleteFileA(".\\SaveTW17\\p0008.t17"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(DeleteFileA(".\\SaveTW17\\p0004.t17"));
    EXPECT_FALSE(std::filesystem::exists("SaveTW17/p0004.t17"));

    const std::string here = std::filesystem::current_path().string();
    EXPECT_TRUE(SetCurrentDirectoryA(".\\SaveTW17"));
    EXPECT_EQ(std::filesystem::current_path().string(), here + "/SaveTW17");
    // The trailing backslash must be accepted as well.
    EXPECT_TRUE(SetCurrentDirectoryA("..\\"));
    EXPECT_EQ(std::filesystem::current_path().string(), here);
}

TEST_F(KernelTest, CurrentDirectoryReportsTheSizeItNeeds) {
    const std::string here = std::filesystem::current_path().string();
    const DWORD length = static_cast<DWORD>(here.size());
    // Filled with 'x' so that a write by the call that is refused below would show.
    std::vector<char> buffer(here.size() + 1, 'x');

    // A buffer that is too small returns the size needed, including the zero; success returns the
    // length without it. A result smaller than the buffer therefore means the text was written.
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), length + 1);
    // Room for the text but not its terminating zero is too small.
    EXPECT_EQ(GetCurrentDirectoryA(length, buffer.data()), length + 1);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(GetCurrentDirectoryA(length + 1, buffer.data()), length);
    EXPECT_STREQ(buffer.data(), here.c_str());

    std::filesystem::create_directory("SaveTW17");
    EXPECT_TRUE(SetCurrentDirectoryA("SaveTW17"));
    EXPECT_EQ(std::filesystem::current_path().string(), here + "/SaveTW17");
    EXPECT_FALSE(SetCurrentDirectoryA("missing"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(KernelTest, ZeroInitialisedBlocksAreZeroEvenInReusedMemory) {
    constexpr size_t kBytes = 64 * 1024;
    // A block of the same size is filled with 0xAB and freed just before, which gives the
    // allocator reason to hand out used memory. Memory fresh from the system is zero anyway and
    // would prove nothing, hence several rounds.
    for (int round = 0; round < 4; ++round) {
        HGLOBAL dirty = GlobalAlloc(GMEM_FIXED, kBytes);
        ASSERT_NE(dirty, nullptr);
        std::memset(GlobalLock(dirty), 0xAB, kBytes);
        GlobalUnlock(dirty);
        ASSERT_EQ(GlobalFree(dirty), nullptr);

        HGLOBAL block = GlobalAlloc(GHND, kBytes);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(GlobalSize(block), kBytes);
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
        ASSERT_NE(bytes, nullptr);
        // Each byte must be zero, so the number of zero bytes has to equal the size of the block.
        EXPECT_EQ(std::count(bytes, bytes + kBytes, 0), static_cast<long>(kBytes));
        GlobalUnlock(block);
        GlobalFree(block);
    }
}

TEST_F(KernelTest, GlobalBlocksCountLocksAndRefuseStaleHandles) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(block, nullptr);
    void* first = GlobalLock(block);
    EXPECT_NE(first, nullptr);
    // A second lock returns the same address and raises the count to 2.
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_TRUE(GlobalUnlock(block));
    SetLastError(kUntouched);
    // The first unlock took the count from 2 to 1 and returned true. This one reaches 0 and
    // returns false with ERROR_SUCCESS; another one also returns false, but with ERROR_NOT_LOCKED.
    // Only the last error tells the two apart.
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);

    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GlobalLock(block), nullptr);
    // GlobalFree returns null on success and the handle itself on failure, so freeing twice is
    // reported, not carried out.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(KernelTest, GlobalAllocRefusesWhatItCannotGive) {
    struct Case {
        UINT flags;
        size_t bytes;
        DWORD lastError;
    };
    // SIZE_MAX would wrap around if anything were added to it, so it must be refused before any
    // such sum. The second size is one byte over 1 GiB. A flag that is not supported is a bad
    // parameter, even for a small block.
    const Case cases[] = {
        {GHND, SIZE_MAX, ERROR_NOT_ENOUGH_MEMORY},
        {GHND, (size_t{1} << 30) + 1, ERROR_NOT_ENOUGH_MEMORY},
        {0x0100, 16, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        SetLastError(kUntouched);
        EXPECT_EQ(GlobalAlloc(c.flags, c.bytes), nullptr);
        EXPECT_EQ(GetLastError(), c.lastError);
    }
}

TEST_F(KernelTest, EveryErrorTheLayerReportsHasItsOwnOneLineText) {
    const DWORD codes[] = {
        ERROR_SUCCESS,          ERROR_FILE_NOT_FOUND,     ERROR_PATH_NOT_FOUND,     ERROR_TOO_MANY_OPEN_FILES,
        ERROR_ACCESS_DENIED,    ERROR_INVALID_HANDLE,     ERROR_NOT_ENOUGH_MEMORY,  ERROR_NOT_SAME_DEVICE,
        ERROR_WRITE_FAULT,      ERROR_READ_FAULT,         ERROR_GEN_FAILURE,        ERROR_SHARING_VIOLATION,
        ERROR_HANDLE_DISK_FULL, ERROR_NOT_SUPPORTED,      ERROR_FILE_EXISTS,        ERROR_INVALID_PARAMETER,
        ERROR_DISK_FULL,        ERROR_MOD_NOT_FOUND,      ERROR_NEGATIVE_SEEK,      ERROR_DIR_NOT_EMPTY,
        ERROR_NOT_LOCKED,       ERROR_ALREADY_EXISTS,     ERROR_FILENAME_EXCED_RANGE, ERROR_MR_MID_NOT_FOUND,
        ERROR_BAD_FILE_TYPE,    ERROR_FILE_TOO_LARGE,     ERROR_CANT_RESOLVE_FILENAME,
    };
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    std::set<std::string> texts;
    for (DWORD code : codes) {
        SCOPED_TRACE(code);
        LPSTR text = nullptr;
        const DWORD length = FormatMessageA(kFlags, nullptr, code, 0x400, &text, 0, nullptr);
        ASSERT_NE(text, nullptr);
        const std::string line(text);
        EXPECT_EQ(length, line.size());
        EXPECT_GT(line.size(), 2u);
        EXPECT_EQ(line.find("\r\n"), line.size() - 2);
        texts.insert(line);
        EXPECT_EQ(LocalFree(text), nullptr);
    }
    EXPECT_EQ(texts.size(), std::size(codes));

    LPSTR text = reinterpret_cast<LPSTR>(&text);
    EXPECT_EQ(FormatMessageA(kFlags, nullptr, 0xDEAD, 0x400, &text, 0, nullptr), 0u);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
}

TEST_F(KernelTest, LastErrorBelongsToEachThread) {
    SetLastError(ERROR_ACCESS_DENIED);
    DWORD seenAtStart = kUntouched;
    DWORD seenAfterSet = kUntouched;
    // join() comes before the checks, so both captured values are written by the time they are
    // read.
    std::thread([&] {
        seenAtStart = GetLastError();
        SetLastError(ERROR_DISK_FULL);
        seenAfterSet = GetLastError();
    }).join();
    // A new thread starts with no error, although this thread has already set one.
    EXPECT_EQ(seenAtStart, ERROR_SUCCESS);
    EXPECT_EQ(seenAfterSet, ERROR_DISK_FULL);
    // The other thread's ERROR_DISK_FULL must not replace the value set here.
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(KernelTest, TheProgramIsOneModule) {
    HMODULE module = GetModuleHandleA(nullptr);
    EXPECT_NE(module, nullptr);
    // Asking again returns the same handle, so callers may compare handles.
    EXPECT_EQ(GetModuleHandleA(nullptr), module);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

}  // namespace
