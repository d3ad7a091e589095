// Runs the whole program on the headless machine: WinMain on a UI thread of
// its own, input injected by the test, the screen and state read back while
// the program waits for input.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "app/shell_state.h"
#include "app/winmain.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/notices_testing.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_system_testing.h"
#include "resources/resource_pack.h"
#include "tests/support/scratch_folder.h"

class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // A private runtime folder, so the copies of a test meet only each other.
        std::string runtime = m_folder.Path() + "/run";
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        platform::headless::InstallBackends();
        Screen().Reset();
        Clock().Set(1000);
        Clock().SetSleepObserver({});
        platform::ui::ResetWindowSystem();
        ResetShellState();
        platform::ResetNoticesForTesting();
        platform::InstallModuleResources(ProgramResources());
    }

    void TearDown() override {
        if (m_ui.joinable()) {
            // The second close passes the ending screen that the first one shows.
            if (!m_exited) Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
            if (!m_exited) Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
            m_ui.join();
        }
        Clock().SetSleepObserver({});
        platform::ui::ResetWindowSystem();
        ResetShellState();
    }

    static platform::headless::HeadlessScreen& Screen() { return platform::headless::TheHeadlessScreen(); }
    static platform::headless::VirtualClock& Clock() { return platform::headless::TheVirtualClock(); }

    // Starts WinMain and waits for the intro screen's first paint.
    void Start() {
        m_exited = false;
        m_ui = std::thread([this] {
            char commandLine[] = "";
            m_exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
            m_exited = true;
            Screen().NoteProgramEnded();
        });
        Idle();
    }

    void Idle() { ASSERT_TRUE(Screen().WaitUntilIdle()) << "the program did not settle"; }
    // Lets ms of the test clock pass a tenth of a second at a time, the
    // program settling after each, so its timers run as they would.
    void Wait(uint32_t ms) {
        for (uint32_t waited = 0; waited < ms; waited += 100) {
            Screen().AdvanceTime(100);
            Idle();
        }
    }

    // Waits for WinMain to return and gives its exit code.
    int Finish() {
        m_ui.join();
        return m_exitCode;
    }

    void Key(UINT virtualKey, uint32_t character = 0) {
        Screen().PressKey(virtualKey, character);
        Idle();
    }

    // A key going down or up alone, for holds, repeats and modifiers.
    void KeyEvent(platform::InputEvent::Type type, UINT virtualKey) {
        platform::InputEvent e;
        e.type = type;
        e.virtualKey = virtualKey;
        Screen().Inject(e);
    }

    void MoveTo(int x, int y) {
        Screen().MoveMouse(x, y);
        Idle();
    }

    // Every close shows the ending screen: waits for it, then presses Enter
    // on it as a child would.
    void PassEndingScreen() {
        Idle();
        ASSERT_EQ(endingScreenUp, 1) << "the ending screen is up";
        Screen().PressKey(VK_RETURN, '\r');
    }

    // From the intro screen to the coloring screen, as Enter does it.
    void EnterColoring() {
        Key(VK_RETURN, '\r');
        ASSERT_EQ(ScreenState, Coloring);
    }

    static HWND MainWindow() { return platform::ui::FindTopLevelWindow("Tintwell 17"); }

    ScratchFolder m_folder;
    std::thread m_ui;
    std::atomic<bool> m_exited{false};
    int m_exitCode = -1;
};
