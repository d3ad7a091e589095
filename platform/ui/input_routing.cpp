// Input from the screen: the display's events taken into the queue, and the
// window each input message goes to: the capture, the window under the
// pointer, or the focus.
#include "platform/ui/input_routing.h"

#include "platform/kernel/clock.h"
#include "platform/ui/input_state.h"
#include "platform/ui/outside_requests.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Carries input from the screen to windows in two stages. TakeScreenEvents drains the backend,
// queues mouse and key events untouched, and acts at once on activation, minimizing, exposure and
// close requests. RouteInput later turns a queued event into a message, choosing its window from
// the capture, pointer and focus as they stand at that moment.
constexpr LPARAM HTCLIENT = 1;
// Packed into a word this becomes 0xFFFE, so a reader has to sign-extend the low word, as
// DefWindowProcA does.
constexpr LPARAM HTERROR = -2;
constexpr WPARAM MK_LBUTTON = 0x0001;

DWORD Now() { return static_cast<DWORD>(CurrentClock().NowMs()); }

LPARAM ClientPoint(HWND w, POINT screenPt) {
    RECT r = ScreenRectOf(w);
    // With the capture held the pointer may lie outside the window: 5 pixels left of the edge is
    // stored as 0xFFFB, which reads as -5 when taken as signed 16 bits.
    return MAKELPARAM(static_cast<WORD>(screenPt.x - r.left), static_cast<WORD>(screenPt.y - r.top));
}

// A disabled window, and every child of one, takes no input; nor input made
// while it was disabled, however late that is read. 0: made just now.
bool TakesInputMadeAt(HWND target, uint64_t madeAtMs) {
    if (!IsLive(target)) return false;
    for (HWND w = target; w; w = w->parent)
        if (!w->enabled || (madeAtMs && madeAtMs < w->enabledAtMs)) return false;
    return true;
}

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

bool RefusesInput(const MSG& msg) { return IsInputMessage(msg.message) && !TakesInputMadeAt(msg.hwnd, msg.time); }

bool RefusesRoutedInput(const QueuedMessage& q) { return !TakesInputMadeAt(q.msg.hwnd, q.event.atMs); }

void RouteInput(QueuedMessage& q) {
    const InputEvent& e = q.event;
    q.unrouted = false;
    q.msg = MSG{};
    bool mouse = e.type == InputEvent::Type::MouseMove || e.type == InputEvent::Type::ButtonDown ||
                 e.type == InputEvent::Type::ButtonUp;
    if (!mouse) {
        HWND target = Input().Focus();
        if (!TakesInputMadeAt(target, e.atMs)) return;
        UINT message = e.type == InputEvent::Type::Char      ? WM_CHAR
                       : e.type == InputEvent::Type::KeyDown ? WM_KEYDOWN
                                                             : WM_KEYUP;
        WPARAM wParam = message == WM_CHAR ? e.character : e.virtualKey;
        // Bit 30 of a key-down: the key was down already, so the keyboard is repeating it.
        const bool repeat = message == WM_KEYDOWN && GetKeyState(static_cast<int>(e.virtualKey)) < 0;
        LPARAM lParam = message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001u) : repeat ? 0x40000001 : 1;
        q.msg = MSG{target, message, wParam, lParam, Now(), Input().CursorPos()};
        return;
    }
    Input().MoveCursor(POINT{e.x, e.y});
    UINT message = WM_MOUSEMOVE;
    if (e.type != InputEvent::Type::MouseMove) {
        bool down = e.type == InputEvent::Type::ButtonDown;
        if (e.button == 1) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (e.button == 3) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    HWND target = Input().Capture();
    if (!IsLive(target)) {
        target = WindowAtPoint(Input().CursorPos());
        if (!target) return;
        bool enabled = IsEffectivelyEnabled(target);
        // The window under the pointer chooses the cursor, even when it
        // takes no input.
        Dispatch(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(static_cast<WORD>(enabled ? HTCLIENT : HTERROR), static_cast<WORD>(message)));
    }
    if (!TakesInputMadeAt(target, e.atMs)) return;
    WPARAM keys = (message == WM_LBUTTONDOWN) ? MK_LBUTTON : 0;
    q.msg = MSG{target, message, keys, ClientPoint(target, Input().CursorPos()), Now(), Input().CursorPos()};
}

void TakeScreenEvents() {
    if (!Display().IsOpen()) return;
    InputEvent e;
    while (CurrentScreen().PollEvent(e)) {
        switch (e.type) {
            case InputEvent::Type::MouseMove:
            case InputEvent::Type::ButtonDown:
            case InputEvent::Type::ButtonUp:
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
            case InputEvent::Type::Char: Queue().QueueInput(e); break;
            case InputEvent::Type::FocusGained: ActivateApp(true); break;
            case InputEvent::Type::FocusLost: ActivateApp(false); break;
            case InputEvent::Type::Minimized:
                Display().SetMinimized(true);
                // Should a focus loss be reported as well, the second call finds the state
                // unchanged and does nothing.
                ActivateApp(false);
                break;
            // Restoring does not activate the program; that waits for FocusGained.
            case InputEvent::Type::Restored: Display().SetMinimized(false); break;
            case InputEvent::Type::Exposed: Display().NoteAllLost(); break;
            case InputEvent::Type::CloseRequested: RequestCloseFromOutside(); break;
        }
        // Activation and close handling can run code that closes the display, after which the
        // screen must not be polled again.
        if (!Display().IsOpen()) return;
    }
}

}  // namespace platform::ui
