// Input routing, enabling, focus, activation and cursors.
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
