// A plain 1024 x 768 window on the headless screen with the shell's frame and
// title bitmaps loaded from the program's resources, for drawing one screen
// and reading its pixels back.
#pragma once

#include <functional>

#include "app/shell_state.h"
#include "page/load_pages.h"
#include "platform/gdi/device_context.h"
#include "resources/resource_pack.h"
#include "tests/support/frame_bitmaps.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/scratch_folder.h"

class ScreenTest : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        ResetShellState();
        platform::InstallModuleResources(ProgramResources());
        LoadFrameBitmaps();
        GetLoadPages().InitPalette();
        m_window = TopLevel(0, 0, 1024, 768);
        Pump();
    }
    void TearDown() override {
        DeleteFrameBitmaps();
        ResetShellState();
        WindowSystemTest::TearDown();
    }

    // Draws on the window's own DC, as the page turn does.
    void Draw(const std::function<void(HDC)>& draw) {
        HDC dc = GetDC(m_window);
        draw(dc);
        ReleaseDC(m_window, dc);
    }

    // Paints through the window's paint cycle, as WM_PAINT does.
    void Paint(const std::function<void(HDC)>& paint) {
        PAINTSTRUCT ps;
        InvalidateRect(m_window, nullptr, FALSE);
        HDC dc = BeginPaint(m_window, &ps);
        paint(dc);
        EndPaint(m_window, &ps);
    }

    static uint32_t ScreenAt(int x, int y) { return platform::ui::Screen().At(x, y); }
    static uint32_t BitmapAt(HBITMAP bitmap, int x, int y) { return platform::gdi::BitmapSurface(bitmap)->At(x, y); }

    // How many pixels of the w x h area at (x, y) differ from expected(column, row) of that area.
    static int WrongPixels(int x, int y, int w, int h, const std::function<uint32_t(int, int)>& expected) {
        int wrong = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) wrong += ScreenAt(x + column, y + row) != expected(column, row);
        return wrong;
    }

    ScratchFolder m_folder;
    HWND m_window = nullptr;
};
