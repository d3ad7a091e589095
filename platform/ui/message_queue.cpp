// The message queue: posted and input messages, WM_PAINT and WM_TIMER made
// when nothing else waits, sending, dispatching, and input from the screen.
#include <algorithm>

#include "platform/kernel/clock.h"
#include "platform/ui/key_state.h"
#include "platform/ui/outside_requests.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/window_system.h"

namespace platform::ui {

namespace {

constexpr LPARAM HTCLIENT = 1;
constexpr LPARAM HTERROR = -2;
constexpr WPARAM MK_LBUTTON = 0x0001;

bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
    if (filter && m.hwnd != filter) return false;
    if (first == 0 && last == 0) return true;
    return m.message >= first && m.message <= last;
}

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

DWORD Now() { return static_cast<DWORD>(CurrentClock().NowMs()); }

LPARAM ClientPoint(HWND w, POINT screenPt) {
    RECT r = ScreenRectOf(w);
    return MAKELPARAM(static_cast<WORD>(screenPt.x - r.left), static_cast<WORD>(screenPt.y - r.top));
}

void Route(QueuedMessage& q) {
    const InputEvent& e = q.event;
    q.unrouted = false;
    q.msg = MSG{};
    bool mouse = e.type == InputEvent::Type::MouseMove || e.type == InputEvent::Type::ButtonDown ||
                 e.type == InputEvent::Type::ButtonUp;
    if (!mouse) {
        HWND target = Input().focus;
        if (!IsLive(target) || !IsEffectivelyEnabled(target)) return;
        UINT message = e.type == InputEvent::Type::Char      ? WM_CHAR
                       : e.type == InputEvent::Type::KeyDown ? WM_KEYDOWN
                                                             : WM_KEYUP;
        WPARAM wParam = message == WM_CHAR ? e.character : e.virtualKey;
        LPARAM lParam = message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001u) : 1;
        q.msg = MSG{target, message, wParam, lParam, Now(), Input().cursorPos};
        return;
    }
    Input().cursorPos = POINT{e.x, e.y};
    UINT message = WM_MOUSEMOVE;
    if (e.type != InputEvent::Type::MouseMove) {
        bool down = e.type == InputEvent::Type::ButtonDown;
        if (e.button == 1) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        else if (e.button == 3) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        else message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    HWND target = Input().capture;
    if (!IsLive(target)) {
        target = WindowAtPoint(Input().cursorPos);
        if (!target) return;
        bool enabled = IsEffectivelyEnabled(target);
        // The window under the pointer chooses the cursor, even when it
        // takes no input.
        Dispatch(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                 MAKELPARAM(static_cast<WORD>(enabled ? HTCLIENT : HTERROR), static_cast<WORD>(message)));
        if (!IsLive(target) || !enabled) return;
    }
    WPARAM keys = (message == WM_LBUTTONDOWN) ? MK_LBUTTON : 0;
    q.msg = MSG{target, message, keys, ClientPoint(target, Input().cursorPos), Now(), Input().cursorPos};
}

void QueueInput(const InputEvent& e) {
    if (!Queue().inputEvents.empty() && Queue().inputEvents.back().unrouted) {
        QueuedMessage& last = Queue().inputEvents.back();
        // Moves are coalesced into the latest one.
        if (e.type == InputEvent::Type::MouseMove && last.event.type == InputEvent::Type::MouseMove) {
            last.event = e;
            return;
        }
        // A character belongs to the key down just before it.
        if (e.type == InputEvent::Type::Char && last.event.type == InputEvent::Type::KeyDown &&
            !last.translatedChar) {
            last.translatedChar = e.character;
            return;
        }
    }
    QueuedMessage q;
    q.unrouted = true;
    q.event = e;
    Queue().inputEvents.push_back(q);
}

void SetAppActive(bool active) {
    if (Input().appActive == active) return;
    Input().appActive = active;
    if (!active) {
        ForgetKeysDown();
        Input().focusBeforeDeactivation = Input().focus;
        if (IsLive(Input().capture)) ReleaseCapture();
    }
    for (Window* w : std::vector<Window*>(Tree().topLevel))
        if (IsLive(w)) Dispatch(w, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
    if (!active) {
        SetFocus(nullptr);
    } else if (IsLive(Input().focusBeforeDeactivation)) {
        SetFocus(Input().focusBeforeDeactivation);
    } else if (HWND main = MainWindow()) {
        SetFocus(main);
    }
}

void TakeScreenEvents() {
    if (!Display().backendOpen) return;
    InputEvent e;
    while (CurrentScreen().PollEvent(e)) {
        switch (e.type) {
            case InputEvent::Type::MouseMove:
            case InputEvent::Type::ButtonDown:
            case InputEvent::Type::ButtonUp:
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp:
            case InputEvent::Type::Char: QueueInput(e); break;
            case InputEvent::Type::FocusGained: SetAppActive(true); break;
            case InputEvent::Type::FocusLost: SetAppActive(false); break;
            case InputEvent::Type::Minimized:
                Input().minimized = true;
                SetAppActive(false);
                break;
            case InputEvent::Type::Restored: Input().minimized = false; break;
            case InputEvent::Type::Exposed:
                Display().dirty = RECT{0, 0, kScreenWidth, kScreenHeight};
                break;
            case InputEvent::Type::CloseRequested: RequestCloseFromOutside(); break;
        }
        if (!Display().backendOpen) return;
    }
}

Window* FirstNeedingPaint(std::vector<Window*>& level, HWND filter) {
    for (Window* w : level) {
        if (!w->visible) continue;
        if (!IsEmpty(w->invalid) && (!filter || filter == w)) return w;
        if (Window* child = FirstNeedingPaint(w->children, filter)) return child;
    }
    return nullptr;
}

bool TakePosted(std::deque<QueuedMessage>& queue, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!Matches(it->msg, filter, first, last)) continue;
        *msg = it->msg;
        if (remove) queue.erase(it);
        return true;
    }
    return false;
}

bool TakeInput(MSG* msg, HWND filter, UINT first, UINT last, bool remove, uint32_t* translatedChar) {
    for (size_t i = 0; i < Queue().inputEvents.size();) {
        if (Queue().inputEvents[i].unrouted) {
            QueuedMessage routed = Queue().inputEvents[i];
            Route(routed);  // may send WM_SETCURSOR, which may change the queue
            if (i >= Queue().inputEvents.size()) break;
            if (!routed.msg.hwnd) {
                NoteKeyLeftQueue(routed.event);
                Queue().inputEvents.erase(Queue().inputEvents.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            Queue().inputEvents[i] = routed;
        }
        QueuedMessage& q = Queue().inputEvents[i];
        if (!Matches(q.msg, filter, first, last)) {
            ++i;
            continue;
        }
        *msg = q.msg;
        *translatedChar = q.translatedChar;
        if (remove) NoteKeyLeftQueue(q.event);
        if (remove) Queue().inputEvents.erase(Queue().inputEvents.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

// The character that TranslateMessage will post for the key down last taken.
thread_local uint32_t pendingTranslation = 0;
thread_local MSG pendingTranslationFor{};

bool Fetch(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    TakeScreenEvents();
    {
        std::lock_guard lock(Queue().postedLock);
        if (TakePosted(Queue().posted, msg, filter, first, last, remove)) return true;
        if (Queue().quitPosted && !filter && InRange(WM_QUIT, first, last)) {
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(Queue().quitCode), 0, Now(), Input().cursorPos};
            if (remove) Queue().quitPosted = false;
            return true;
        }
    }
    uint32_t ch = 0;
    if (TakeInput(msg, filter, first, last, remove, &ch)) {
        pendingTranslation = ch;
        pendingTranslationFor = *msg;
        return true;
    }
    if (InRange(WM_PAINT, first, last)) {
        if (Window* w = FirstNeedingPaint(Tree().topLevel, filter)) {
            *msg = MSG{w, WM_PAINT, 0, 0, Now(), Input().cursorPos};
            return true;
        }
    }
    if (InRange(WM_TIMER, first, last)) {
        uint64_t now = CurrentClock().NowMs();
        for (Timer& t : Queue().timers) {
            if (t.due > now || (filter && t.window != filter)) continue;
            *msg = MSG{t.window, WM_TIMER, t.id, 0, Now(), Input().cursorPos};
            if (remove) t.due = now + t.period;
            return true;
        }
    }
    return false;
}

int MillisecondsToNextTimer() {
    if (Queue().timers.empty()) return -1;
    uint64_t now = CurrentClock().NowMs();
    uint64_t next = UINT64_MAX;
    for (const Timer& t : Queue().timers) next = std::min(next, t.due);
    return next <= now ? 0 : static_cast<int>(std::min<uint64_t>(next - now, 1u << 30));
}

}  // namespace

void RequestCloseFromOutside() {
    std::lock_guard lock(Queue().postedLock);
    // Other threads get here too: the main window is looked up when the
    // message is dispatched, on the UI thread.
    QueuedMessage q;
    q.msg = MSG{nullptr, WM_CLOSE, 1, 0, 0, POINT{0, 0}};
    Queue().posted.push_back(q);
    if (Display().backendOpen) CurrentScreen().Wake();
}

void RequestShowFromOtherInstance(const std::string& activationToken) {
    std::lock_guard lock(Queue().postedLock);
    Queue().activationToken = activationToken;
    QueuedMessage q;
    q.msg = MSG{nullptr, WM_PLATFORM_SHOW_REQUEST, 0, 0, 0, POINT{0, 0}};
    Queue().posted.push_back(q);
    if (Display().backendOpen) CurrentScreen().Wake();
}

void FailSetTimerForTesting(bool fail) { Queue().failSetTimer = fail; }

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

BOOL PeekMessageA(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    if (Fetch(msg, window, first, last, (remove & PM_REMOVE) != 0)) return TRUE;
    PresentChanges(true);
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND window, UINT first, UINT last) {
    if (!msg) return -1;
    for (;;) {
        if (Fetch(msg, window, first, last, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        PresentChanges(true);
        if (!Display().backendOpen) {
            // No screen: only posted messages can still come.
            std::lock_guard lock(Queue().postedLock);
            if (Queue().posted.empty() && !Queue().quitPosted && Queue().timers.empty()) {
                *msg = MSG{nullptr, WM_QUIT, 0, 0, 0, POINT{0, 0}};
                return FALSE;
            }
        }
        if (Display().backendOpen) CurrentScreen().WaitForEvent(MillisecondsToNextTimer());
        else CurrentClock().SleepMs(static_cast<uint32_t>(std::max(1, MillisecondsToNextTimer())));
    }
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(Queue().postedLock);
    QueuedMessage q;
    q.msg = MSG{window, message, wParam, lParam, 0, POINT{0, 0}};
    Queue().posted.push_back(q);
    if (Display().backendOpen && std::this_thread::get_id() != Queue().uiThread) CurrentScreen().Wake();
    return TRUE;
}

void PostQuitMessage(int code) {
    std::lock_guard lock(Queue().postedLock);
    Queue().quitPosted = true;
    Queue().quitCode = code;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every caller is on the UI thread; other threads post.
    return Dispatch(window, message, wParam, lParam);
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || !pendingTranslation) return FALSE;
    if (pendingTranslationFor.hwnd != msg->hwnd || pendingTranslationFor.wParam != msg->wParam) return FALSE;
    uint32_t ch = pendingTranslation;
    pendingTranslation = 0;
    std::lock_guard lock(Queue().postedLock);
    QueuedMessage q;
    q.msg = MSG{msg->hwnd, WM_CHAR, ch, msg->lParam, msg->time, msg->pt};
    Queue().posted.push_front(q);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_CLOSE && !msg->hwnd && msg->wParam == 1) {
        // A close request from outside the program goes to its main window.
        if (HWND main = MainWindow()) return Dispatch(main, WM_CLOSE, 0, 0);
        return 0;
    }
    if (msg->message == WM_PLATFORM_SHOW_REQUEST && !msg->hwnd) {
        if (HWND main = MainWindow()) return Dispatch(main, WM_PLATFORM_SHOW_REQUEST, 0, 0);
        return 0;
    }
    return Dispatch(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC) {
    if (Queue().failSetTimer || !IsLive(window)) return 0;
    elapse = std::max<UINT>(elapse, 10);
    uint64_t due = CurrentClock().NowMs() + elapse;
    for (Timer& t : Queue().timers)
        if (t.window == window && t.id == id) {
            t.period = elapse;
            t.due = due;
            return id;
        }
    Queue().timers.push_back(Timer{window, id, elapse, due});
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    auto it = std::find_if(Queue().timers.begin(), Queue().timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == Queue().timers.end()) return FALSE;
    Queue().timers.erase(it);
    return TRUE;
}
