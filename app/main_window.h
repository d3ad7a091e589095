// The main window: its class, its creation with everything that lives for
// the whole run, the display mode, and its creation and destruction handlers.
#pragma once

#include "platform/ui/ui.h"

void RegisterMainWindowClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance, int show);
int32_t EnterFullScreen(HWND window);
int32_t LeaveFullScreen();
LRESULT OnCreate(HWND window);
LRESULT OnDestroy(HWND window);

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
