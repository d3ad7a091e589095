// Showing windows, activation, keyboard focus, enabling and mouse capture.
#include "platform/ui/window_system_testing.h"
#include "platform/ui/window_system.h"

using namespace platform;
using namespace platform::ui;

BOOL ShowWindow(HWND window, int command) {
    auto& ws = State();
    if (!IsLive(window)) return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    bool topLevel = window->parent == nullptr;
    if (command == SW_HIDE) {
        if (!window->visible) return FALSE;
        RECT covered = ScreenRectOf(window);
        window->visible = false;
        if (ws.input.focus == window) SetFocus(window->parent ? window->parent : window->owner);
        for (Window* w : ws.tree.topLevel) {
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
    if (command == SW_RESTORE && topLevel && ws.input.minimized) {
        CurrentScreen().Restore();
        ws.input.minimized = false;
    }
    if (!window->visible) {
        window->visible = true;
        InvalidateRect(window, nullptr, TRUE);
    }
    if (topLevel && !ws.display.shownOnce) {
        ws.display.shownOnce = true;
        CurrentScreen().Show();
        // The first window shown activates the application.
        if (!ws.input.appActive) {
            ws.input.appActive = true;
            for (Window* w : std::vector<Window*>(ws.tree.topLevel))
                if (IsLive(w)) Dispatch(w, WM_ACTIVATEAPP, TRUE, 0);
        }
        if (IsLive(window) && !ws.input.focus && !window->owner) SetFocus(window);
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
    return IsLive(window) && window->parent == nullptr && State().input.minimized ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND window) {
    auto& ws = State();
    if (!IsLive(window)) return FALSE;
    std::string token;
    {
        std::lock_guard lock(ws.queue.postedLock);
        token.swap(ws.queue.activationToken);
    }
    if (ws.display.backendOpen) CurrentScreen().Raise(token);
    return TRUE;
}

HWND GetForegroundWindow() { return State().input.appActive ? MainWindow() : nullptr; }

HWND SetFocus(HWND window) {
    auto& ws = State();
    HWND old = ws.input.focus;
    if (window && !IsLive(window)) return nullptr;
    // A disabled window takes no keys, so it cannot take them from the
    // modal dialog that disabled it.
    if (window && !IsEffectivelyEnabled(window)) return nullptr;
    if (window == old) return old;
    ws.input.focus = window;
    if (IsLive(old)) Dispatch(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (IsLive(window) && ws.input.focus == window) Dispatch(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return IsLive(old) ? old : nullptr;
}

HWND GetFocus() { return State().input.focus; }

BOOL EnableWindow(HWND window, BOOL enable) {
    auto& ws = State();
    if (!IsLive(window)) return FALSE;
    BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    bool on = enable != FALSE;
    if (window->enabled == on) return wasDisabled;
    window->enabled = on;
    if (!on) {
        for (HWND c = ws.input.capture; c; c = c->parent)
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
    auto& ws = State();
    HWND old = ws.input.capture;
    ws.input.capture = IsLive(window) ? window : nullptr;
    if (IsLive(old) && old != ws.input.capture) Dispatch(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(ws.input.capture));
    return IsLive(old) ? old : nullptr;
}

BOOL ReleaseCapture() {
    auto& ws = State();
    HWND old = ws.input.capture;
    ws.input.capture = nullptr;
    if (IsLive(old)) Dispatch(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return State().input.capture; }
