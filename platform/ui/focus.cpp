// Showing windows, activation, keyboard focus, enabling and mouse capture.
#include "platform/ui/window_system_testing.h"
#include "platform/ui/window_system.h"

using namespace platform;
using namespace platform::ui;

BOOL ShowWindow(HWND window, int command) {
    if (!IsLive(window)) return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    bool topLevel = window->parent == nullptr;
    if (command == SW_HIDE) {
        if (!window->visible) return FALSE;
        RECT covered = ScreenRectOf(window);
        window->visible = false;
        if (Input().focus == window) SetFocus(window->parent ? window->parent : window->owner);
        for (Window* w : Tree().topLevel) {
            RECT local = Offset(Intersect(covered, w->rect), -w->rect.left, -w->rect.top);
            if (!IsEmpty(local)) InvalidateRect(w, &local, TRUE);
        }
        if (window->parent) {
            RECT p = ScreenRectOf(window->parent);
            RECT local = Offset(covered, -p.left, -p.top);
            InvalidateRect(window->parent, &local, TRUE);
        }
        return wasVisible;
    }
    if (command == SW_RESTORE && topLevel && Input().minimized) {
        CurrentScreen().Restore();
        Input().minimized = false;
    }
    if (!window->visible) {
        window->visible = true;
        InvalidateRect(window, nullptr, TRUE);
    }
    if (topLevel && !Display().shownOnce) {
        Display().shownOnce = true;
        CurrentScreen().Show();
        // The first window shown activates the application.
        if (!Input().appActive) {
            Input().appActive = true;
            for (Window* w : std::vector<Window*>(Tree().topLevel))
                if (IsLive(w)) Dispatch(w, WM_ACTIVATEAPP, TRUE, 0);
        }
        if (IsLive(window) && !Input().focus && !window->owner) SetFocus(window);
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
    return IsLive(window) && window->parent == nullptr && Input().minimized ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND window) {
    if (!IsLive(window)) return FALSE;
    std::string token;
    {
        std::lock_guard lock(Queue().postedLock);
        token.swap(Queue().activationToken);
    }
    if (Display().backendOpen) CurrentScreen().Raise(token);
    return TRUE;
}

HWND GetForegroundWindow() { return Input().appActive ? MainWindow() : nullptr; }

HWND SetFocus(HWND window) {
    HWND old = Input().focus;
    if (window && !IsLive(window)) return nullptr;
    // A disabled window takes no keys, so it cannot take them from the
    // modal dialog that disabled it.
    if (window && !IsEffectivelyEnabled(window)) return nullptr;
    if (window == old) return old;
    Input().focus = window;
    if (IsLive(old)) Dispatch(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (IsLive(window) && Input().focus == window) Dispatch(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return IsLive(old) ? old : nullptr;
}

HWND GetFocus() { return Input().focus; }

BOOL EnableWindow(HWND window, BOOL enable) {
    if (!IsLive(window)) return FALSE;
    BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    bool on = enable != FALSE;
    if (window->enabled == on) return wasDisabled;
    window->enabled = on;
    if (!on) {
        for (HWND c = Input().capture; c; c = c->parent)
            if (c == window) {
                ReleaseCapture();
                break;
            }
    }
    Dispatch(window, WM_ENABLE, on ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) { return IsLive(window) && window->enabled ? TRUE : FALSE; }

HWND SetCapture(HWND window) {
    HWND old = Input().capture;
    Input().capture = IsLive(window) ? window : nullptr;
    if (IsLive(old) && old != Input().capture) Dispatch(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(Input().capture));
    return IsLive(old) ? old : nullptr;
}

BOOL ReleaseCapture() {
    HWND old = Input().capture;
    Input().capture = nullptr;
    if (IsLive(old)) Dispatch(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return Input().capture; }
