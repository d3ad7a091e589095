// Focus, capture, activation and the pointer: where keys and the mouse go.
#pragma once

#include "platform/ui/ui.h"

namespace platform::ui {

class InputState {
public:
    HWND Focus() const { return m_focus; }
    void FocusOn(HWND window) { m_focus = window; }
    // The focus to give back when the application is active again.
    void RememberFocusForReactivation() { m_focusBeforeDeactivation = m_focus; }
    HWND FocusForReactivation() const { return m_focusBeforeDeactivation; }

    HWND Capture() const { return m_capture; }
    void CaptureTo(HWND window) { m_capture = window; }

    bool AppActive() const { return m_appActive; }
    // False when it already was.
    bool SetAppActive(bool active);

    POINT CursorPos() const { return m_cursorPos; }
    void MoveCursor(POINT screenPoint) { m_cursorPos = screenPoint; }
    HCURSOR Cursor() const { return m_cursor; }
    // Shows another cursor; returns the one shown before.
    HCURSOR SwapCursor(HCURSOR cursor) {
        HCURSOR old = m_cursor;
        m_cursor = cursor;
        return old;
    }

    // A window going away keeps no focus.
    void ForgetWindow(HWND window);
    void Reset() { *this = InputState{}; }

private:
    HWND m_focus = nullptr;
    HWND m_focusBeforeDeactivation = nullptr;
    HWND m_capture = nullptr;
    bool m_appActive = false;
    POINT m_cursorPos{0, 0};
    HCURSOR m_cursor = nullptr;
};

InputState& Input();

// The application gains or loses the keyboard: its windows hear of it, and
// the focus goes, or comes back to where it was.
void ActivateApp(bool active);
// The first window shown activates the application, keeping the focus as it is.
void ActivateOnFirstShow();

}  // namespace platform::ui
