// A plain 1024 x 768 top-level window on the installed screen, shown and
// settled, for benchmarks that draw on a window's DC.
#pragma once

#include "platform/ui/window_system_testing.h"
#include "platform/ui/ui.h"

inline LRESULT BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Null when the screen cannot be opened. A close request (the X server gone,
// SIGTERM) destroys the window; `proc` may do otherwise.
inline HWND OpenScreenWindow(WNDPROC proc = BenchWindowProc) {
    platform::ui::ResetWindowSystem();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.lpszClassName = "bench";
    RegisterClassExA(&wc);
    HWND window = CreateWindowExA(0, "bench", "Tintwell 17", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr,
                                  nullptr);
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOWNORMAL);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    return window;
}
