// GrabKeyboard: handed to the screen, which holds the keyboard for the one
// real window.
#include "platform/ui/window_system.h"

BOOL GrabKeyboard(HWND window, BOOL grab) {
    using namespace platform::ui;
    if (!IsLive(window) || !Display().backendOpen) return FALSE;
    platform::CurrentScreen().GrabKeyboard(grab != FALSE);
    return TRUE;
}
