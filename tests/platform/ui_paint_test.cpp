// Painting: invalid areas, paint order, clipping against windows in front,
// what reaches the screen, and no DC left behind.
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_drawing.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_tree.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Paints windows in solid colours and reads the composed screen back to see who painted, in what
// order and where. Each window of the filler class keeps its colour in its user data, and
// FillingProc fills the whole client area with it on WM_PAINT. Clipping is left entirely to the
// device context, so a wrong visible region shows up as a wrong pixel. The remaining tests draw
// outside WM_PAINT, ask for visible regions directly or count the live drawing objects.
class Painting : public WindowSystemTest {
protected:
    // The class is registered after the base SetUp, which resets the window system.
    void SetUp() override {
        WindowSystemTest::SetUp();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = FillingProc;
        wc.lpszClassName = "filler";
        RegisterClassExA(&wc);
    }

    static LRESULT FillingProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
        // WM_PAINT is logged here and not passed on, because the default procedure would validate
        // the window without filling it.
        if (message != WM_PAINT) return RecordingProc(w, message, wParam, lParam);
        s_log.push_back(Received{w, message, wParam, lParam});
        PAINTSTRUCT ps;
        // BeginPaint also validates the window; without it WM_PAINT would return without end and
        // Pump would not finish.
        HDC dc = BeginPaint(w, &ps);
        RECT r;
        GetClientRect(w, &r);
        platform::gdi::FillSolidRect(dc, r, static_cast<COLORREF>(GetWindowLongPtrA(w, GWLP_USERDATA)));
        EndPaint(w, &ps);
        return 0;
    }

    HWND Filled(HWND parent, int x, int y, int w, int h, COLORREF color) {
        HWND window = CreateWindowExA(0, "filler", "", (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE, x, y, w, h,
                                      parent, nullptr, nullptr, nullptr);
        // The window is already visible here, but WM_PAINT waits for Pump, so the first fill finds
        // the colour in place.
        SetWindowLongPtrA(window, GWLP_USERDATA, static_cast<intptr_t>(color));
        return window;
    }

    // This reads the framebuffer of the window system, not the headless screen that the fixture's
    // own Screen returns. Its pixels are 0xRRGGBB, while a COLORREF has red in the lowest byte:
    // RGB(255, 0, 0) reads back as 0xFF0000.
    static uint32_t Pixel(int x, int y) { return platform::ui::Screen().At(x, y); }
};

TEST_F(Painting, ParentPaintsBeforeItsChildrenAndDoesNotHideThem) {
    HWND main = Filled(nullptr, 0, 0, 400, 300, RGB(255, 0, 0));
    HWND child = Filled(main, 50, 50, 20, 20, RGB(0, 0, 255));
    Pump();
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(55, 55), 0x0000FFu);
    // Repainting the parent alone brings its child back on top.
    s_log.clear();
    InvalidateRect(main, nullptr, FALSE);
    Pump();
    // The parent's fill is not clipped around the child, so the child must be painted again, and
    // after the parent.
    ASSERT_EQ(s_log.size(), 2u);
    EXPECT_EQ(s_log[0].window, main);
    EXPECT_EQ(s_log[1].window, child);
    EXPECT_EQ(Pixel(55, 55), 0x0000FFu);
}

TEST_F(Painting, AWindowInFrontClipsTheOneBehindAndUncoversWhenDestroyed) {
    HWND back = Filled(nullptr, 0, 0, 400, 300, RGB(255, 0, 0));
    HWND front = Filled(nullptr, 100, 100, 50, 50, RGB(0, 255, 0));
    Pump();
    // The back window fills all of its 400 by 300 area, so only clipping can keep the green square
    // in front.
    InvalidateRect(back, nullptr, FALSE);
    Pump();
    EXPECT_EQ(Pixel(120, 120), 0x00FF00u);
    // Nothing invalidates the back window by hand: destroying the front one has to do it.
    DestroyWindow(front);
    Pump();
    EXPECT_EQ(Pixel(120, 120), 0xFF0000u);
    (void)back;
}

TEST_F(Painting, NoWindowAndAHiddenOneHaveNothingVisible) {
    HWND hidden = CreateWindowExA(0, "filler", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(platform::ui::VisibleRegion(nullptr).empty());
    EXPECT_TRUE(platform::ui::VisibleRegion(hidden).empty());
    ShowWindow(hidden, SW_SHOW);
    EXPECT_EQ(platform::ui::VisibleRegion(hidden).size(), 1u);
}

TEST_F(Painting, WindowDCDrawsAtOnceAndIsPresentedOnRelease) {
    HWND main = Filled(nullptr, 0, 0, 1024, 768, RGB(0, 0, 0));
    Pump();
    int presents = Screen().PresentCount();
    Clock().Advance(100);
    HDC dc = GetDC(main);
    platform::gdi::FillSolidRect(dc, RECT{90, 90, 100, 95}, RGB(1, 2, 3));
    ReleaseDC(main, dc);
    EXPECT_EQ(Pixel(95, 92), 0x010203u);
    EXPECT_EQ(Screen().PresentCount(), presents + 1);
    RECT shown = Screen().LastPresented();
    // Just the rectangle that was drawn is presented, not the whole 1024 by 768 window.
    EXPECT_EQ(shown.left, 90);
    EXPECT_EQ(shown.top, 90);
    EXPECT_EQ(shown.right, 100);
    EXPECT_EQ(shown.bottom, 95);
}

TEST_F(Painting, ManyPaintsLeaveNoDeviceContextBehind) {
    HWND main = Filled(nullptr, 0, 0, 200, 200, RGB(9, 9, 9));
    Child(main, 1, 10, 10, 30, 30, "button", BS_OWNERDRAW);
    Pump();
    // Counted after the first paint, so that objects created once and kept do not look like a
    // leak. The button adds the drawing of an owner-drawn item to each round.
    int before = platform::gdi::CountLiveObjects().Total();
    for (int i = 0; i < 50; ++i) {
        InvalidateRect(main, nullptr, TRUE);
        Pump();
    }
    EXPECT_EQ(platform::gdi::CountLiveObjects().Total(), before);
}

}  // namespace
