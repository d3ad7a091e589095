// GrabKeyboard: handed to the screen, which holds the keyboard for the one
// real window.
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

BOOL GrabKeyboard(HWND window, BOOL grab) {
    using namespace platform::ui;
    platform::ScreenBackend* screen = Display().Backend();
    if (!IsLive(window) || !screen) return FALSE;
    screen->GrabKeyboard(grab != FALSE);
    return TRUE;
}
