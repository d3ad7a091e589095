// The cursor over the drawing area and its edges, and input that arrives
// while the window is disabled.
#include "tests/app/running_program.h"

namespace {

// Drives the running program to check which cursor shows where and what becomes of input sent to a
// disabled window. On the coloring screen the edges of the drawing area decide the cursor, while
// on the intro screen a move changes neither the cursor nor lastMousePos.
class CursorAndInput : public RunningProgram {};

TEST_F(CursorAndInput, DrawingAreaEdgesChooseTheCursor) {
    struct Case {
        int x, y;
        bool edit;
    };
    // The area spans x from 90 to 1024 - 90 - 1 = 933 and y from 90 to 768 - 90 - 1 = 677; each
    // pair of points straddles one edge.
    const Case cases[] = {
        {89, 300, false}, {90, 300, true}, {933, 300, true}, {934, 300, false},
        {500, 89, false}, {500, 90, true}, {500, 677, true}, {500, 678, false},
    };
    Start();
    EnterColoring();
    // If the two cursors were the same, the checks below would prove nothing.
    ASSERT_NE(arrowCursor, editCursor);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        MoveTo(c.x, c.y);
        EXPECT_EQ(GetCursor(), c.edit ? editCursor : arrowCursor);
        EXPECT_EQ(lastMousePos.x, c.x);
        EXPECT_EQ(lastMousePos.y, c.y);
    }
}

TEST_F(CursorAndInput, MovesOnTheIntroScreenKeepTheArrow) {
    Start();
    MoveTo(500, 300);
    EXPECT_EQ(GetCursor(), arrowCursor);
    EXPECT_EQ(lastMousePos.x, 0);
}

TEST_F(CursorAndInput, InputWhileDisabledIsDropped) {
    Start();
    EnterColoring();
    MoveTo(100, 100);
    EnableWindow(MainWindow(), FALSE);
    int sleeps = 0;
    Clock().SetSleepObserver([&sleeps](uint32_t) { ++sleeps; });
    Screen().MoveMouse(600, 400);
    Screen().PressKey(VK_NEXT);
    Screen().PressKey('Q', 'q');
    Idle();
    // Enabling and waking the window gives input that was only held back a chance to act: the
    // mouse would read 600, not 100.
    EnableWindow(MainWindow(), TRUE);
    Screen().Wake();
    Idle();
    EXPECT_EQ(sleeps, 0);
    EXPECT_EQ(lastMousePos.x, 100);
    EXPECT_TRUE(IsWindow(MainWindow()));
}

}  // namespace
