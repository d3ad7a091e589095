// The owner-drawn button: press with capture and focus, the draw items, a
// command only on a release inside, BM_SETSTATE.
#include "tests/platform/ui_fixture.h"

namespace {

// Presses, releases and focuses an owner-drawn button through injected input or direct messages,
// and checks what its parent receives. The parent uses the recording window procedure, so each
// WM_DRAWITEM is copied into s_drawItems and each WM_COMMAND lands in s_log. Injected input takes
// effect only once Pump runs, while SendMessageA and SetFocus show their result at once. SetUp
// empties both records after the first paint, so a test sees only what it caused itself.
class Button : public WindowSystemTest {
protected:
    // The base SetUp has to come first, because it resets the window system and registers the
    // class of the parent. It does not clear s_drawItems, which is static and would still hold the
    // items of an earlier test.
    void SetUp() override {
        WindowSystemTest::SetUp();
        s_drawItems.clear();
        m_main = TopLevel(0, 0, 400, 400);
        m_button = Child(m_main, 1003, 100, 100, 60, 40, "button", BS_OWNERDRAW);
        Pump();
        s_log.clear();
        s_drawItems.clear();
    }

    int Commands() {
        int n = 0;
        // The low word of wParam carries the control's id, here the 1003 given to Child.
        for (const auto& r : s_log)
            if (r.window == m_main && r.message == WM_COMMAND && LOWORD(r.wParam) == 1003) ++n;
        return n;
    }

    HWND m_main = nullptr;
    HWND m_button = nullptr;
};

TEST_F(Button, PressDrawsSelectedWithFocusAndReleaseInsideCommands) {
    Screen().MoveMouse(110, 110);
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonDown, 110, 110});
    Pump();
    EXPECT_EQ(GetCapture(), m_button);
    EXPECT_EQ(GetFocus(), m_button);
    ASSERT_FALSE(s_drawItems.empty());
    // A reference into the vector: it must not be used after the next Pump, which can add items
    // and move the storage.
    const DRAWITEMSTRUCT& pressed = s_drawItems.back();
    EXPECT_EQ(pressed.CtlType, ODT_BUTTON);
    EXPECT_EQ(pressed.CtlID, 1003u);
    EXPECT_EQ(pressed.itemAction, ODA_SELECT);
    EXPECT_EQ(pressed.itemState & (ODS_SELECTED | ODS_FOCUS), ODS_SELECTED | ODS_FOCUS);
    // The item rectangle is in the button's own coordinates, so its right edge is the width 60 and
    // not 160.
    EXPECT_EQ(pressed.rcItem.right, 60);
    EXPECT_EQ(Commands(), 0) << "nothing happens until the release";

    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonUp, 110, 110});
    Pump();
    EXPECT_EQ(Commands(), 1);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(s_drawItems.back().itemState & ODS_SELECTED);
}

TEST_F(Button, ReleaseOutsideGivesNoCommand) {
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonDown, 110, 110});
    // The button covers x 100 to 159 and y 100 to 139, so the pointer leaves it with the mouse
    // button still down.
    Screen().MoveMouse(300, 300);
    Pump();
    EXPECT_FALSE(s_drawItems.back().itemState & ODS_SELECTED) << "leaving the button shows it released";
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::ButtonUp, 300, 300});
    Pump();
    EXPECT_EQ(Commands(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Button, SetStateRedrawsOnlyOnChange) {
    SendMessageA(m_button, BM_SETSTATE, TRUE, 0);
    // No Pump comes in between: the state change has to draw before SendMessageA returns.
    ASSERT_EQ(s_drawItems.size(), 1u);
    EXPECT_TRUE(s_drawItems[0].itemState & ODS_SELECTED);
    EXPECT_TRUE(SendMessageA(m_button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    SendMessageA(m_button, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(s_drawItems.size(), 1u);
    SendMessageA(m_button, BM_SETSTATE, FALSE, 0);
    ASSERT_EQ(s_drawItems.size(), 2u);
    EXPECT_FALSE(s_drawItems[1].itemState & ODS_SELECTED);
    EXPECT_EQ(Commands(), 0);
}

TEST_F(Button, FocusChangesDrawTheFocusLook) {
    SetFocus(m_button);
    ASSERT_FALSE(s_drawItems.empty());
    EXPECT_EQ(s_drawItems.back().itemAction, ODA_FOCUS);
    EXPECT_TRUE(s_drawItems.back().itemState & ODS_FOCUS);
    SetFocus(m_main);
    EXPECT_EQ(s_drawItems.back().itemAction, ODA_FOCUS);
    EXPECT_FALSE(s_drawItems.back().itemState & ODS_FOCUS);
}

TEST_F(Button, ADisabledParentKeepsTheButtonFromBeingPressed) {
    EnableWindow(m_main, FALSE);
    Screen().Click(110, 110);
    Pump();
    EXPECT_EQ(Commands(), 0);
    EXPECT_TRUE(s_drawItems.empty());
}

}  // namespace
