// Start-up and shut-down: one copy only, the display mode, the start-up
// timer, and close requests from outside.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/single_instance.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/notices_testing.h"
#include "tests/app/running_program.h"
#include "tests/support/as_user.h"

namespace {

// Starts the program under chosen conditions, such as a refused full screen, no display, a failing
// timer or a copy already running, and checks the exit code and the state of window and display.
// The conditions are set before Start, because it returns only when the program waits for input or
// has ended. An orderly end is a close request, then PassEndingScreen, then Finish, which joins
// the thread so that TearDown has nothing left to close. The second copy is only a guard that asks
// for this same name inside the test's process.
constexpr const char* kMutexName = "TINTWIN17S-4e7a1c93-b25d-4f08-8c6e-d13a9b0f5e27";

class StartUp : public RunningProgram {};

TEST_F(StartUp, CloseFromOutsideEndsWithCodeZeroAndGivesTheDisplayBack) {
    Start();
    ASSERT_TRUE(Screen().IsFullScreen());
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    EXPECT_FALSE(Screen().IsFullScreen());
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(StartUp, WhatAKilledImportLeftIsClearedAtTheStart) {
    std::filesystem::create_directory("SaveTW17");
    const std::string page = platform::NativePath(pageFileNames[4]);
    for (const char* left : {".new", ".bak.tmp"}) std::ofstream(page + left) << "half written";
    Start();
    EXPECT_FALSE(std::filesystem::exists(page + ".new"));
    EXPECT_FALSE(std::filesystem::exists(page + ".bak.tmp"));
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
}

TEST_F(StartUp, RefusedFullScreenStillGivesTheWindowAtTheTopLeft) {
    Screen().RefuseFullScreen(true);
    Start();
    EXPECT_FALSE(Screen().IsFullScreen());
    EXPECT_EQ(ScreenState, IntroShown);
    RECT r;
    GetWindowRect(MainWindow(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, 1024);
    EXPECT_EQ(r.bottom - r.top, 768);
}

// The music's device reset and its pauses come after the first frame.
TEST_F(StartUp, TheIntroIsOnTheScreenBeforeTheMusicStarts) {
    int presentsAtFirstPause = -1;
    RECT presented{};
    Clock().SetSleepObserver([&](uint32_t) {
        if (presentsAtFirstPause >= 0) return;
        presentsAtFirstPause = Screen().PresentCount();
        presented = Screen().LastPresented();
    });
    Start();
    // Both failures are caught here: 0 would mean a pause before the first frame, and -1 that the
    // program never paused.
    EXPECT_GT(presentsAtFirstPause, 0);
    EXPECT_EQ(presented.left, 0);
    EXPECT_EQ(presented.top, 0);
    EXPECT_EQ(presented.right, 1024);
    EXPECT_EQ(presented.bottom, 768);
}

TEST_F(StartUp, NoDisplayEndsWithCodeOne) {
    Screen().RefuseOpen(true);
    Start();
    // Start has already returned although no window came up, since the end of WinMain is reported
    // to the screen too.
    EXPECT_EQ(Finish(), 1);
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(StartUp, WithoutASafePlaceForTheLockTheProgramSaysWhyAndEndsWithCodeOne) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    const std::string taken = "/tmp/tintwell17-" + std::to_string(TestUser(0));
    // A folder left from an earlier run would make the mkdir below fail.
    std::filesystem::remove_all(taken);
    // The folder named after the first user is created by the second, so the first finds it in
    // someone else's hands.
    ASSERT_EQ(AsUser(TestUser(1), [&] { return mkdir(taken.c_str(), 0777); }), 0);
    // Exit code times ten, plus one when the line on stderr said why.
    const int seen = AsUser(TestUser(0), [] {
        // Without a runtime folder, and with a data home that doesn't exist, the program can't put
        // its lock in either.
        unsetenv("XDG_RUNTIME_DIR");
        setenv("XDG_DATA_HOME", "/nowhere", 1);
        char commandLine[] = "";
        const int code = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        const std::vector<std::string> notices = platform::TakeNoticesForTesting();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; a second notice would also fail it.
        const bool said = notices.size() == 1 && notices[0].rfind("not starting: ", 0) == 0;
        return code * 10 + (said ? 1 : 0);
    });
    std::filesystem::remove_all(taken);
    // Code 1 with the notice gives 1 * 10 + 1 = 11; the same code without it would give 10.
    EXPECT_EQ(seen, 11);
    EXPECT_FALSE(Screen().IsOpen()) << "no window was made";
}

TEST_F(StartUp, TimerFailureShowsTheBoxAndCleansUp) {
    platform::ui::FailSetTimerForTesting(true);
    Start();
    HWND box = platform::ui::FindTopLevelWindow("Start Up");
    // The box waits for input, so Start returns while it is still up and it can be examined.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(platform::ui::MessageBoxText(box), "Could not start timer.");
    EXPECT_FALSE(IsWindowEnabled(MainWindow())) << "the box is modal";
    Screen().PressKey(VK_RETURN, '\r');
    EXPECT_EQ(Finish(), 1) << "the program could not start";
    EXPECT_FALSE(Screen().IsFullScreen()) << "nothing is left switched to full screen";
}

TEST_F(StartUp, ASecondCopyBringsTheFirstForwardAndEnds) {
    Start();
    EnterColoring();
    // Disabled and minimized first, so that each repair the second copy asks for makes a visible
    // difference.
    EnableWindow(MainWindow(), FALSE);
    Screen().Minimize();
    Idle();
    ASSERT_TRUE(IsIconic(MainWindow()));

    // The second copy runs its own entry point; it must end at once, make
    // no window, and leave the first one restored, raised and enabled.
    int secondExit = -1;
    std::thread second([&secondExit] {
        SingleInstanceGuard guard;
        secondExit = guard.Acquire(kMutexName);
    });
    second.join();
    EXPECT_EQ(secondExit, 0);
    // The request reaches the first copy through its listener thread.
    for (int i = 0; i < 500 && Screen().RaiseCount() == 0; ++i) {
        // A real sleep, since the listener thread doesn't follow the virtual clock. The loop stops
        // at the first raise and gives up after 500 rounds, at least five seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Idle();
    }
    EXPECT_FALSE(IsIconic(MainWindow()));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_EQ(Screen().RaiseCount(), 1);
    EXPECT_EQ(platform::ui::FindTopLevelWindow("Tintwell 17"), MainWindow());
}

TEST_F(StartUp, AStartAfterTheFirstCopyEndedRunsNormally) {
    Start();
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    PassEndingScreen();
    ASSERT_EQ(Finish(), 0);
    // SetUp runs once per test, so the state left by the first run is cleared here before the
    // second Start.
    platform::ui::ResetWindowSystem();
    ResetShellState();
    Screen().Reset();
    Start();
    EXPECT_EQ(ScreenState, IntroShown);
    EXPECT_NE(MainWindow(), nullptr);
}

}  // namespace
