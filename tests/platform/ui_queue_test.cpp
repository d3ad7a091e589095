// The message queue: order, filters, paint and timer synthesis, coalescing.
#include "tests/platform/ui_fixture.h"

namespace {

// Takes messages out one at a time, or all at once with Pump, and checks their order, the filters
// and when they are made. Posted messages wait in the queue, while paint and timer messages appear
// only when an invalid window or a due timer calls for them. Time comes from the virtual clock, so
// a timer falls due only after a test advances it. One test posts from a second thread to show
// that a blocked GetMessageA wakes up.
class MessageQueue : public WindowSystemTest {};

TEST_F(MessageQueue, PostedComeFirstThenPaintThenTimers) {
    HWND w = TopLevel(0, 0, 100, 100);
    // The window has not been pumped yet, so its first paint is still due. With the timer at 50
    // and the clock moved by 60, all three kinds of message are ready together.
    SetTimer(w, 7, 50, nullptr);
    Clock().Advance(60);
    PostMessageA(w, WM_USER + 1, 0, 0);
    PostMessageA(w, WM_USER + 2, 0, 0);
    std::vector<UINT> taken = Pump();
    ASSERT_GE(taken.size(), 4u);
    EXPECT_EQ(taken[0], WM_USER + 1);
    EXPECT_EQ(taken[1], WM_USER + 2);
    EXPECT_EQ(taken[2], static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(taken[3], static_cast<UINT>(WM_TIMER));
    // One period has passed, so one WM_TIMER comes; the next is not due until the clock moves
    // again.
    EXPECT_EQ(taken.size(), 4u) << "the timer waits for its next period";
}

TEST_F(MessageQueue, PaintStaysUntilTheWindowIsValidated) {
    HWND w = TopLevel(0, 0, 100, 100);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "taking WM_PAINT does not validate";
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    DispatchMessageA(&msg);  // the default procedure paints and validates
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    InvalidateRect(w, nullptr, FALSE);
    // PM_NOREMOVE only looks, and equal lower and upper bounds let just WM_PAINT through.
    EXPECT_TRUE(PeekMessageA(&msg, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(MessageQueue, WindowAndRangeFiltersAndNoRemove) {
    HWND a = TopLevel(0, 0, 100, 100);
    HWND b = TopLevel(200, 0, 100, 100);
    Pump();
    PostMessageA(a, WM_USER, 1, 0);
    PostMessageA(b, WM_USER, 2, 0);
    PostMessageA(a, WM_KEYDOWN, 3, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    // The key message was posted last, but the range filter skips the earlier WM_USER for the same
    // window.
    ASSERT_TRUE(PeekMessageA(&msg, a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(PeekMessageA(&msg, a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
    // The two left over come in the order they were posted, which also proves that the look with
    // PM_NOREMOVE took nothing.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
}

TEST_F(MessageQueue, QuitComesAfterPostedMessages) {
    HWND w = TopLevel(0, 0, 10, 10);
    Pump();
    // Posted first on purpose: quitting is held back until the posted message has been taken.
    PostQuitMessage(3);
    PostMessageA(w, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    // GetMessageA returns zero for WM_QUIT, which ends an ordinary message loop, yet it still
    // fills in msg with the exit code.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageQueue, MouseMovesAreCoalescedAndKeysTranslated) {
    HWND w = TopLevel(0, 0, 400, 400);
    Pump();
    SetFocus(w);
    s_log.clear();
    Screen().MoveMouse(10, 10);
    Screen().MoveMouse(20, 30);
    Screen().PressKey('C', 'c');
    Pump();
    ASSERT_EQ(CountSent(w, WM_MOUSEMOVE), 1);
    for (const auto& r : s_log)
        if (r.message == WM_MOUSEMOVE) {
            // The last position survives, not the first. The window sits at 0,0, so client and
            // screen coordinates are equal.
            EXPECT_EQ(r.lParam, MAKELPARAM(20, 30));
        }
    EXPECT_EQ(CountSent(w, WM_KEYDOWN), 1);
    // WM_CHAR comes from the TranslateMessage call in Pump; the key itself gives only the down and
    // up messages.
    EXPECT_EQ(CountSent(w, WM_CHAR), 1);
    EXPECT_EQ(CountSent(w, WM_KEYUP), 1);
    for (const auto& r : s_log)
        if (r.message == WM_CHAR) {
            EXPECT_EQ(r.wParam, static_cast<WPARAM>('c'));
        }
}

TEST_F(MessageQueue, PostFromAnotherThreadWakesAWaitingGetMessage) {
    HWND w = TopLevel(0, 0, 10, 10);
    Pump();
    std::thread poster([w] {
        // Waits first, because a message posted before GetMessageA blocks would simply be found in
        // the queue and prove nothing about waking.
        ASSERT_TRUE(Screen().WaitUntilIdle());
        PostMessageA(w, WM_USER + 5, 0, 0);
    });
    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 5);
    // A std::thread that is still joinable when destroyed ends the whole program.
    poster.join();
}

TEST_F(MessageQueue, TimersFireOnlyAsTimeGoesAndStopWhenKilled) {
    HWND w = TopLevel(0, 0, 10, 10);
    Pump();
    ASSERT_EQ(SetTimer(w, 1, 50, nullptr), 1u);
    s_log.clear();
    // One short of the period; the further step of 1 reaches exactly 50 and must be enough.
    Clock().Advance(49);
    Pump();
    EXPECT_EQ(CountSent(w, WM_TIMER), 0);
    Clock().Advance(1);
    Pump();
    EXPECT_EQ(CountSent(w, WM_TIMER), 1);
    EXPECT_TRUE(KillTimer(w, 1));
    Clock().Advance(500);
    Pump();
    // Still the one from before: the log was not cleared, and 500 would have been ten more
    // periods.
    EXPECT_EQ(CountSent(w, WM_TIMER), 1);
    platform::ui::FailSetTimerForTesting(true);
    EXPECT_EQ(SetTimer(w, 2, 50, nullptr), 0u);
}

TEST_F(MessageQueue, ADestroyedWindowLeavesNoMessageTimerOrFocusBehind) {
    HWND main = TopLevel(0, 0, 100, 100);
    HWND child = Child(main, 1, 0, 0, 50, 50);
    Pump();
    SetFocus(child);
    SetTimer(child, 1, 50, nullptr);
    PostMessageA(child, WM_USER, 0, 0);
    EnableWindow(main, FALSE);  // so the focus cannot fall back to the parent
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), nullptr);
    // Past the timer's period of 50, so a timer left behind by the child would show up in the loop
    // below.
    Clock().Advance(100);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        EXPECT_NE(msg.hwnd, child) << "message " << msg.message;
        DispatchMessageA(&msg);
    }
}

}  // namespace
