// Input routing, enabling, focus, activation and cursors.
#include <functional>

#include "platform/ui/outside_requests.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Injects mouse, keyboard and outside events and checks which window hears of them, and how focus,
// activation and the cursor follow. Most tests create windows, pump once to get the creation and
// paint messages out of the way, clear the log, then inject and pump again. Counts in the log
// therefore belong to the injected events alone, and they add up until the log is cleared again.
// Calls such as ShowWindow and SetCursor are checked straight after they return, without a pump.
class Input : public WindowSystemTest {};

TEST_F(Input, ClicksGoToTheTopmostEnabledWindowUnderThePointer) {
    HWND main = TopLevel(0, 0, 400, 400);
    HWND child = Child(main, 5, 100, 100, 50, 50);
    HWND popup = TopLevel(300, 300, 100, 100);
    Pump();
    struct Case {
        int x, y;
        HWND expected;
    };
    // The last two points also lie inside main, so they show that a child wins over its parent and
    // a later window over an earlier one.
    for (Case c : {Case{10, 10, main}, Case{120, 130, child}, Case{350, 350, popup}}) {
        s_log.clear();
        Screen().Click(c.x, c.y);
        Pump();
        EXPECT_EQ(CountSent(c.expected, WM_LBUTTONDOWN), 1) << c.x << "," << c.y;
    }
    // Client coordinates of the child.
    s_log.clear();
    Screen().Click(120, 130);
    Pump();
    for (const auto& r : s_log)
        if (r.message == WM_LBUTTONDOWN) {
            // The child's corner is at 100,100, so the screen point 120,130 becomes 20,30.
            EXPECT_EQ(r.lParam, MAKELPARAM(20, 30));
        }
}

TEST_F(Input, ADisabledWindowAndItsChildrenGetNoInputButStillChooseTheCursor) {
    HWND main = TopLevel(0, 0, 400, 400);
    HWND child = Child(main, 5, 100, 100, 50, 50);
    Pump();
    SetFocus(main);
    // Only the parent is disabled; the child keeps its own enabled state and must still be passed
    // over.
    EnableWindow(main, FALSE);
    s_log.clear();
    Screen().Click(10, 10);
    Screen().Click(120, 120);
    Screen().PressKey(VK_NEXT);
    Pump();
    EXPECT_EQ(CountSent(main, WM_LBUTTONDOWN) + CountSent(child, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(CountSent(main, WM_MOUSEMOVE) + CountSent(main, WM_KEYDOWN), 0);
    EXPECT_GE(CountSent(main, WM_SETCURSOR), 1);
    EnableWindow(main, TRUE);
    Screen().Click(10, 10);
    Pump();
    EXPECT_EQ(CountSent(main, WM_LBUTTONDOWN), 1);
}

// However input reaches a disabled window, or one that was disabled when the
// input was made, none of it is handled: read only after the window is
// enabled again, routed before it was disabled, posted, sent, or pressed on
// a button that held the capture.
TEST_F(Input, NoInputReachesADisabledWindowHoweverItComes) {
    struct Case {
        const char* how;
        std::function<void(HWND main, HWND child)> whileDisabled;
        std::function<void(HWND main, HWND child)> before = {};
    };
    const std::vector<Case> cases = {
        {"clicks and keys read after the window is enabled again",
         [](HWND, HWND) {
             Screen().Click(10, 10);
             Screen().Click(120, 120);
             Screen().PressKey(VK_NEXT, 'n');
         }},
        {"input routed before the window was disabled",
         [](HWND, HWND) {},
         [](HWND, HWND) {
             Screen().Click(10, 10);
             Screen().PressKey('C', 'c');
             MSG msg;
             ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
         }},
        {"posted to the window and to its child",
         [](HWND main, HWND child) {
             PostMessageA(main, WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
             PostMessageA(main, WM_CHAR, 'c', 0);
             PostMessageA(child, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         }},
        {"sent to the window and to its child",
         [](HWND main, HWND child) {
             SendMessageA(main, WM_KEYDOWN, VK_NEXT, 0);
             SendMessageA(child, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
         }},
        {"released on a button that held the capture",
         [](HWND, HWND) { Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonUp, 120, 120}); },
         [](HWND, HWND child) {
             Screen().Inject(platform::InputEvent{platform::InputEvent::Type::MouseMove, 120, 120});
             Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonDown, 120, 120});
             MSG msg;
             while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
             SetCapture(child);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        platform::ui::ResetWindowSystem();
        RegisterRecorder();
        HWND main = TopLevel(0, 0, 400, 400);
        HWND child = Child(main, 5, 100, 100, 50, 50);
        Pump();
        SetFocus(main);
        if (c.before) c.before(main, child);
        Clock().Advance(5);
        EnableWindow(main, FALSE);
        Clock().Advance(5);
        c.whileDisabled(main, child);
        Clock().Advance(5);
        EnableWindow(main, TRUE);
        s_log.clear();
        Pump();
        for (const auto& r : s_log) {
            const bool input = (r.message >= WM_KEYFIRST && r.message <= WM_KEYLAST) ||
                               (r.message >= WM_MOUSEFIRST && r.message <= WM_MOUSELAST);
            EXPECT_FALSE(input) << "message " << r.message << " reached " << (r.window == main ? "main" : "child");
        }
        EXPECT_EQ(GetCapture(), nullptr);
        // What comes after the enabling is input as ever.
        Clock().Advance(1);
        Screen().Click(10, 10);
        Pump();
        EXPECT_EQ(CountSent(main, WM_LBUTTONDOWN), 1);
    }
}

TEST_F(Input, AKeyDownSaysWhetherTheKeyWasDownAlready) {
    HWND main = TopLevel(0, 0, 400, 400);
    Pump();
    SetFocus(main);
    s_log.clear();
    platform::InputEvent e;
    e.virtualKey = VK_SPACE;
    for (auto type : {platform::InputEvent::Type::KeyDown, platform::InputEvent::Type::KeyDown,
                      platform::InputEvent::Type::KeyUp, platform::InputEvent::Type::KeyDown}) {
        e.type = type;
        Screen().Inject(e);
    }
    Pump();
    std::vector<bool> repeats;
    for (const auto& r : s_log)
        if (r.message == WM_KEYDOWN) repeats.push_back((r.lParam & 0x40000000) != 0);
    EXPECT_EQ(repeats, (std::vector<bool>{false, true, false}));
    // Let go while the window was disabled: the next press is a press again.
    e.type = platform::InputEvent::Type::KeyDown;
    Screen().Inject(e);
    Pump();
    EnableWindow(main, FALSE);
    e.type = platform::InputEvent::Type::KeyUp;
    Screen().Inject(e);
    Pump();
    EnableWindow(main, TRUE);
    SetFocus(main);
    s_log.clear();
    e.type = platform::InputEvent::Type::KeyDown;
    Screen().Inject(e);
    Pump();
    ASSERT_EQ(CountSent(main, WM_KEYDOWN), 1);
    for (const auto& r : s_log) {
        if (r.message == WM_KEYDOWN) {
            EXPECT_EQ(r.lParam & 0x40000000, 0);
        }
    }
}

TEST_F(Input, FirstShowActivatesTheApplicationAndFocusChangesAreReported) {
    // Created hidden, so that the activation caused by the first show falls after the log is
    // cleared.
    HWND main = TopLevel(0, 0, 100, 100, false);
    s_log.clear();
    ShowWindow(main, SW_SHOWNORMAL);
    ASSERT_EQ(CountSent(main, WM_ACTIVATEAPP), 1) << "sent before ShowWindow returns";
    EXPECT_EQ(s_log[0].wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(GetFocus(), main);
    s_log.clear();
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
    Pump();
    EXPECT_EQ(CountSent(main, WM_ACTIVATEAPP), 1) << "only a real change is told";
    EXPECT_EQ(CountSent(main, WM_KILLFOCUS), 1);
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusGained});
    Pump();
    // The log was not cleared since the focus was lost: one message tells of the loss and one of
    // the return.
    EXPECT_EQ(CountSent(main, WM_ACTIVATEAPP), 2);
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(Input, SetCursorGoesToTheParentFirstAndShowsOnScreen) {
    HWND main = TopLevel(0, 0, 400, 400);
    HWND child = Child(main, 5, 100, 100, 50, 50);
    Pump();
    s_log.clear();
    Screen().MoveMouse(110, 110);
    Pump();
    // RecordingProc hands the message to the default procedure, which offers it to the parent;
    // each window therefore logs it once.
    EXPECT_EQ(CountSent(child, WM_SETCURSOR), 1);
    EXPECT_EQ(CountSent(main, WM_SETCURSOR), 1);

    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(wait);
    ASSERT_NE(Screen().Cursor(), nullptr);
    EXPECT_EQ(Screen().Cursor()->kind, platform::CursorShape::Kind::Wait);
    // One bit a pixel: 32 pixels take 4 bytes a row, and there are 32 rows in each plane.
    const uint8_t andPlane[4 * 32] = {}, xorPlane[4 * 32] = {};
    HCURSOR own = CreateCursor(nullptr, 0, 0, 32, 32, andPlane, xorPlane);
    SetCursor(own);
    EXPECT_EQ(Screen().Cursor()->kind, platform::CursorShape::Kind::Bitmap);
    EXPECT_EQ(Screen().Cursor()->width, 32);
    EXPECT_TRUE(DestroyCursor(own));
    // The destroyed cursor was the one on screen, so the screen must let go of it.
    EXPECT_EQ(Screen().Cursor(), nullptr);
    EXPECT_FALSE(DestroyCursor(wait)) << "system cursors stay";
}

TEST_F(Input, CloseFromOutsideReachesTheMainWindowAsWmClose) {
    HWND main = TopLevel(0, 0, 100, 100);
    // The popup is newer and in front, which shows that the close request does not simply go to
    // the topmost window.
    HWND popup = TopLevel(10, 10, 20, 20);
    Pump();
    s_log.clear();
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    Pump();
    EXPECT_EQ(CountSent(main, WM_CLOSE), 1);
    EXPECT_EQ(CountSent(popup, WM_CLOSE), 0);
    EXPECT_FALSE(IsWindow(main)) << "the default procedure destroys it";
}

TEST_F(Input, ShowRequestRestoresRaisesAndEnables) {
    HWND main = TopLevel(0, 0, 100, 100);
    Pump();
    EnableWindow(main, FALSE);
    Screen().Minimize();
    // The minimizing has to reach the window system before IsIconic can report it.
    Pump();
    ASSERT_TRUE(IsIconic(main));
    // One request has to undo both states at once, disabled and minimized, and pass its token on
    // to the screen.
    platform::ui::RequestShowFromOtherInstance("token-42");
    Pump();
    EXPECT_FALSE(IsIconic(main));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(Screen().RaiseCount(), 1);
    EXPECT_EQ(Screen().LastActivationToken(), "token-42");
}

}  // namespace
