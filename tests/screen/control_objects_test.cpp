// Making, drawing and taking down the controls leaves no GDI object behind.
#include "app/shell_state.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/resource_pack.h"
#include "screen/button_drawing.h"
#include "screen/colour_picker.h"
#include "screen/control_bitmaps.h"
#include "screen/control_tables.h"
#include "screen/main_controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

// Checks the controls without the running program, using a bare parent window that passes
// WM_DRAWITEM on to DrawButtonItem. The fixture installs the resources and registers that window's
// class. The test then creates, draws and removes first the intro's button and then the colouring
// controls, comparing counts of live GDI objects with those taken at the start.
LRESULT DrawingParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) return DrawButtonItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

class ControlObjects : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        ResetShellState();
        platform::InstallModuleResources(ProgramResources());
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DrawingParent;
        wc.lpszClassName = "drawing parent";
        RegisterClassExA(&wc);
    }
    void TearDown() override {
        ResetShellState();
        WindowSystemTest::TearDown();
    }
};

TEST_F(ControlObjects, NoneIsLeftAfterTheControlsComeAndGo) {
    const platform::gdi::LiveObjects before = platform::gdi::CountLiveObjects();
    HWND window = CreateWindowExA(0, "drawing parent", "", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr,
                                  nullptr);
    ShowWindow(window, SW_SHOW);
    CreateIntroControls(window);
    Pump();
    // Setting and clearing the pushed state makes the button draw both of its looks, so a bitmap
    // or DC kept by either would show in the count.
    SendMessageA(mainButtons[0].window, BM_SETSTATE, TRUE, 0);
    SendMessageA(mainButtons[0].window, BM_SETSTATE, FALSE, 0);
    DestroyIntroControls();
    EXPECT_EQ(mainButtons[0].window, nullptr);
    EXPECT_EQ(platform::gdi::CountLiveObjects().Total(), before.Total()) << "the OK button keeps no bitmap";

    CreateMainControls(window);
    Pump();
    // Moves the selection to tab 6 and swatch 22, so both the old and the new choice have to be
    // drawn again.
    SelectGroup(2006);
    SelectSwatch(2030);
    // Row 0 is the OK button, whose window is already gone.
    for (int row = 1; row < kMainButtonCount; ++row) {
        SendMessageA(mainButtons[row].window, BM_SETSTATE, TRUE, 0);
        SendMessageA(mainButtons[row].window, BM_SETSTATE, FALSE, 0);
    }
    const platform::gdi::LiveObjects during = platform::gdi::CountLiveObjects();
    // An exact count, 12 + 8 + 224 = 244: loading a bitmap again for a redraw without freeing it
    // would raise it.
    EXPECT_EQ(during.bitmaps - before.bitmaps, 6 * 2 + 8 + 224) << "every control bitmap is loaded once";
    // Taken while the controls still exist, so a DC left over from drawing cannot hide behind the
    // later clean-up.
    EXPECT_EQ(during.memoryDCs, before.memoryDCs);
    EXPECT_EQ(during.windowDCs, before.windowDCs);

    DeleteControlBitmaps();
    DestroyWindow(window);
    Pump();
    EXPECT_EQ(platform::gdi::CountLiveObjects().Total(), before.Total());
}

}  // namespace
