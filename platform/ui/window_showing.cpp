// Showing and hiding windows, and bringing the program to the front.
#include "platform/ui/input_state.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

using namespace platform;
using namespace platform::ui;

// Switches a window's own visible flag and invalidates what that uncovers or must be drawn. A
// window counts as visible only if its ancestors are too, so showing a child of a hidden parent
// changes its flag but not what is seen. Restoring, minimizing and raising concern the one display
// that the top-level windows share.
BOOL ShowWindow(HWND window, int command) {
    if (!IsLive(window)) return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    bool topLevel = window->parent == nullptr;
    if (command == SW_HIDE) {
        if (!window->visible) return FALSE;
        RECT covered = ScreenRectOf(window);
        window->visible = false;
        if (GetFocus() == window) SetFocus(window->parent ? window->parent : window->owner);
        InvalidateTopLevelUnder(covered);
        if (window->parent) {
            RECT p = ScreenRectOf(window->parent);
            // The rectangle is in screen coordinates and the parent wants its own: 110,120 under a
            // parent at 100,100 becomes 10,20.
            RECT local = Offset(covered, -p.left, -p.top);
            InvalidateRect(window->parent, &local, TRUE);
        }
        return wasVisible;
    }
    if (command == SW_RESTORE && topLevel) Display().Restore();
    if (!window->visible) {
        window->visible = true;
        InvalidateRect(window, nullptr, TRUE);
    }
    if (topLevel && Display().ShowFirstTime()) {
        ActivateOnFirstShow();
        // Checked again in case activation destroyed the window; an owned window does not take the
        // focus here.
        if (IsLive(window) && !GetFocus() && !window->owner) SetFocus(window);
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
    if (!IsLive(window)) return FALSE;
    for (Window* w = window; w; w = w->parent)
        if (!w->visible) return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND window) {
    return IsLive(window) && window->parent == nullptr && Display().Minimized() ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND window) {
    if (!IsLive(window)) return FALSE;
    std::string token = Queue().TakeActivationToken();
    if (ScreenBackend* screen = Display().Backend()) screen->Raise(token);
    return TRUE;
}

