// Activation, keyboard focus, enabling and mouse capture.
#include "platform/kernel/clock.h"
#include "platform/ui/input_state.h"
#include "platform/ui/key_state.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Moves activation, keyboard focus and mouse capture between windows and tells the windows
// concerned. The shared state in Input() is changed before messages go out, so handlers that ask
// see the new situation. As handlers may destroy windows or move the focus again, liveness is
// tested around the dispatches. The loop here walks a copy of the top-level list for the same
// reason.
void TellActivation(bool active) {
    for (Window* w : std::vector<Window*>(Tree().TopLevel()))
        if (IsLive(w)) Dispatch(w, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

}  // namespace

bool InputState::SetAppActive(bool active) {
    // Reports whether anything changed, which lets callers ignore repeated events.
    if (m_appActive == active) return false;
    m_appActive = active;
    return true;
}

void InputState::ForgetWindow(HWND window) {
    // Clears both references, so a later window at the same address is not mistaken for this one.
    if (m_focus == window) m_focus = nullptr;
    if (m_focusBeforeDeactivation == window) m_focusBeforeDeactivation = nullptr;
}

void ActivateApp(bool active) {
    if (!Input().SetAppActive(active)) return;
    if (!active) {
        ForgetKeysDown();
        // The focus must be remembered before SetFocus(nullptr) below clears it.
        Input().RememberFocusForReactivation();
        if (IsLive(Input().Capture())) ReleaseCapture();
    }
    TellActivation(active);
    if (!active) {
        SetFocus(nullptr);
    } else if (IsLive(Input().FocusForReactivation())) {
        SetFocus(Input().FocusForReactivation());
    } else if (HWND main = MainWindow()) {
        SetFocus(main);
    }
}

void ActivateOnFirstShow() {
    // Announces activation without moving the focus, unlike ActivateApp.
    if (Input().SetAppActive(true)) TellActivation(true);
}

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

HWND GetForegroundWindow() { return Input().AppActive() ? MainWindow() : nullptr; }

HWND SetFocus(HWND window) {
    HWND old = Input().Focus();
    if (window && !IsLive(window)) return nullptr;
    // A disabled window takes no keys, so it cannot take them from the
    // modal dialog that disabled it.
    if (window && !IsEffectivelyEnabled(window)) return nullptr;
    if (window == old) return old;
    Input().FocusOn(window);
    if (IsLive(old)) Dispatch(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The WM_KILLFOCUS handler may have destroyed the new window or moved the focus on; the window
    // is then not told it has the focus.
    if (IsLive(window) && Input().Focus() == window) Dispatch(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return IsLive(old) ? old : nullptr;
}

HWND GetFocus() { return Input().Focus(); }

BOOL EnableWindow(HWND window, BOOL enable) {
    if (!IsLive(window)) return FALSE;
    BOOL wasDisabled = window->enabled ? FALSE : TRUE;
    bool on = enable != FALSE;
    if (window->enabled == on) return wasDisabled;
    window->enabled = on;
    if (on) window->enabledAtMs = CurrentClock().NowMs();
    if (!on) {
        for (HWND c = Input().Capture(); c; c = c->parent)
            if (c == window) {
                ReleaseCapture();
                break;
            }
    }
    Dispatch(window, WM_ENABLE, on ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Reads the window's own flag only; a disabled parent does not show here.
BOOL IsWindowEnabled(HWND window) { return IsLive(window) && window->enabled ? TRUE : FALSE; }

HWND SetCapture(HWND window) {
    HWND old = Input().Capture();
    // A null or dead window simply ends the capture.
    Input().CaptureTo(IsLive(window) ? window : nullptr);
    if (IsLive(old) && old != Input().Capture())
        Dispatch(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(Input().Capture()));
    return IsLive(old) ? old : nullptr;
}

BOOL ReleaseCapture() {
    HWND old = Input().Capture();
    Input().CaptureTo(nullptr);
    if (IsLive(old)) Dispatch(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return Input().Capture(); }
