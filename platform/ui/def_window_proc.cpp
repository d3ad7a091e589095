// What a window does with the messages its own procedure leaves alone.
#include "platform/ui/window_tree.h"

using namespace platform;
using namespace platform::ui;

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(window)) return 0;
    switch (message) {
        case WM_NCCREATE: return TRUE;
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND: return 0;  // no class has a background brush
        case WM_SETCURSOR:
            // A child lets its parent choose first; nobody choosing keeps the arrow.
            if (window->parent && Dispatch(window->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            if (static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam))) == 1 && !window->parent)
                SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return FALSE;
        case WM_SETTEXT:
            window->title = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        case WM_GETTEXT: return GetWindowTextA(window, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
        case WM_SETFONT:
            window->font = reinterpret_cast<HGDIOBJ>(wParam);
            if (lParam) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(window->font);
        case WM_PLATFORM_SHOW_REQUEST:
            // Another copy of the program was started: come forward instead.
            if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
            SetForegroundWindow(window);
            EnableWindow(window, TRUE);
            return 0;
        default: return 0;
    }
}
