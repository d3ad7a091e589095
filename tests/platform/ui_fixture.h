// A window system on the headless machine, driven from the test's own
// thread: the test injects input, pumps the queue and records what each
// window was sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/ui.h"

// Sets up a fresh window system on a headless screen and a virtual clock, and records what its
// windows are sent. A test creates windows with TopLevel and Child, injects input or moves the
// clock, then calls Pump to have the waiting messages delivered. RecordingProc logs each message
// before passing it to the default procedure, so a test can read s_log or use CountSent
// afterwards. The records are static and outlive a single test.
struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        Screen().Reset();
        Clock().Set(1000);
        platform::ui::ResetWindowSystem();
        RegisterRecorder();
    }
    void TearDown() override { platform::ui::ResetWindowSystem(); }

    static platform::headless::HeadlessScreen& Screen() { return platform::headless::TheHeadlessScreen(); }
    static platform::headless::VirtualClock& Clock() { return platform::headless::TheVirtualClock(); }

    static void RegisterRecorder() {
        s_log.clear();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "recorder";
        RegisterClassExA(&wc);
    }

    static LRESULT RecordingProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
        s_log.push_back(Received{w, message, wParam, lParam});
        if (message == WM_DRAWITEM) {
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // Copies the structure, since the pointer in lParam is good only while the message is
            // being handled.
            s_drawItems.push_back(*dis);
        }
        return DefWindowProcA(w, message, wParam, lParam);
    }

    HWND TopLevel(int x, int y, int w, int h, bool show = true) {
        // A popup without a border has its client area at the window's own corner, so client and
        // screen coordinates differ just by x and y.
        HWND window = CreateWindowExA(0, "recorder", "top", WS_POPUP, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
        if (show) ShowWindow(window, SW_SHOW);
        return window;
    }
    HWND Child(HWND parent, int id, int x, int y, int w, int h, const char* cls = "recorder", DWORD style = 0) {
        // For a child window the menu parameter carries the control id.
        return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                               reinterpret_cast<void*>(intptr_t{id}), nullptr, nullptr);
    }

    // Dispatches everything that waits, WM_PAINT included; returns the
    // messages taken, in order.
    std::vector<UINT> Pump() {
        std::vector<UINT> taken;
        MSG msg;
        // WM_PAINT keeps coming back while a window has an invalid area, so this loop ends only if
        // the window procedures validate what they are asked to paint.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            taken.push_back(msg.message);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return taken;
    }

    static int CountSent(HWND window, UINT message) {
        int n = 0;
        for (const auto& r : s_log)
            if (r.window == window && r.message == message) ++n;
        return n;
    }

    // Static because a window procedure is a plain function with no fixture object to reach.
    static inline std::vector<Received> s_log;
    static inline std::vector<DRAWITEMSTRUCT> s_drawItems;
};
