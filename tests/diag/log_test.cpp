// The log file: off until started, its header, time stamps and the last error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "diag/log.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::headless::TheVirtualClock;

// A clock that is not on a whole tenth of a second, so the stamps show how
// they are rounded.
constexpr uint64_t kStartMs = 5037;

void WriteText(const char* path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string ReadLog() {
    std::ifstream file("log.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string DateLine(std::time_t when) {
    char date[32] = "";
    ctime_r(&when, date);
    return date;
}

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        platform::InstallClock(&TheVirtualClock());
        TheVirtualClock().Set(kStartMs);
    }

    // LogStart, and what the log holds after it.
    std::string StartLog() {
        EXPECT_EQ(LogStart(), 1);
        return ReadLog();
    }

    ScratchFolder m_folder;
};

using LogDeathTest = LogTest;

TEST_F(LogDeathTest, TheLogStaysOffAndTouchesNoFileUntilStarted) {
    // In a fresh process, where nothing has started the log yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            WriteText("log.txt", "kept");
            const bool keptExisting = LogMessage("record %d", 1) == 1 && ReadLog() == "kept";
            std::filesystem::remove("log.txt");
            const bool madeNone = LogMessage("record %d", 2) == 1 && !std::filesystem::exists("log.txt");
            // A start that fails leaves it off.
            std::filesystem::create_directory("log.txt");
            const bool failedStart = LogStart() == 0;
            std::filesystem::remove("log.txt");
            const bool stillOff = LogMessage("record %d", 3) == 1 && !std::filesystem::exists("log.txt");
            m_folder.Remove();
            std::exit((keptExisting ? 0 : 1) | (madeNone ? 0 : 2) | (failedStart ? 0 : 4) | (stillOff ? 0 : 8));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(LogTest, LogStartEmptiesTheLogAndWritesTheHeader) {
    WriteText("log.txt", "an old record\n");
    const std::time_t before = std::time(nullptr);
    const std::string log = StartLog();
    const std::time_t after = std::time(nullptr);
    // ctime's line keeps its own line end, so an empty line follows it.
    const auto header = [](std::time_t when) {
        return "0:  Log file for Tintwell: " + DateLine(when) + "\nTime Message\n";
    };
    EXPECT_TRUE(log == header(before) || log == header(after)) << log;
}

TEST_F(LogTest, RecordsAreStampedInTenthsOfTheClockSinceLogStart) {
    struct Case {
        uint64_t sinceStartMs;
        const char* record;
    };
    // The stamp counts the clock's tenths, not the time since the start: 5037
    // and 5099 are both in tenth 50, 5100 is in tenth 51.
    const Case cases[] = {
        {0, "0:  fill page 1 took 3\n"},
        {62, "0:  fill page 1 took 3\n"},
        {63, "1:  fill page 1 took 3\n"},
        {12300, "123:  fill page 1 took 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceStartMs);
        TheVirtualClock().Set(kStartMs);
        const std::string header = StartLog();
        TheVirtualClock().Advance(c.sinceStartMs);
        EXPECT_EQ(LogMessage("fill page %d took %s", 1, "3"), 1);
        EXPECT_EQ(ReadLog(), header + c.record);
    }
}

TEST_F(LogTest, LastErrorIsLoggedWithItsTextOrNotAtAll) {
    LPSTR text = nullptr;
    ASSERT_NE(FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                             ERROR_FILE_NOT_FOUND, 0, &text, 0, nullptr),
              0u);
    const std::string fileNotFound = text;
    LocalFree(text);
    ASSERT_EQ(fileNotFound.substr(fileNotFound.size() - 2), "\r\n");

    struct Case {
        DWORD lastError;  // 0: cleared
        std::string record;
    };
    const Case cases[] = {
        {0, ""},
        // The text's own line end and the record's make an empty line.
        {ERROR_FILE_NOT_FOUND, "123:  LogLastError: 2: " + fileNotFound + "\n"},
        {0xDEAD, "123:  Unknown error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastError);
        TheVirtualClock().Set(kStartMs);
        const std::string header = StartLog();
        TheVirtualClock().Advance(12300);
        if (c.lastError == 0) {
            ClearLastError();
        } else {
            SetLastError(c.lastError);
        }
        LogLastError();
        EXPECT_EQ(ReadLog(), header + c.record);
    }
}

TEST_F(LogTest, ALogThatCannotBeOpenedIsReported) {
    StartLog();
    std::filesystem::remove("log.txt");
    std::filesystem::create_directory("log.txt");
    EXPECT_EQ(LogMessage("lost"), 0);
    EXPECT_EQ(LogStart(), 0);
}

}  // namespace
