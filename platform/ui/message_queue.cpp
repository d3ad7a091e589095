// The message queue: posted and input messages, WM_PAINT and WM_TIMER made
// when nothing else waits, sending and dispatching.
#include "platform/ui/message_queue.h"

#include <algorithm>

#include "platform/kernel/clock.h"
#include "platform/ui/input_routing.h"
#include "platform/ui/key_state.h"
#include "platform/ui/outside_requests.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Supplies the program's message loop. Fetch takes in screen events, then looks for a posted
// message, the quit, input, a window to paint and a due timer, in that order. GetMessageA repeats
// Fetch and waits between tries, while PeekMessageA tries once. A key's character travels with its
// key down until TranslateMessage posts it as WM_CHAR. The posted messages, the quit and the
// activation token are shared between threads under m_postedLock; input and timers belong to the
// UI thread and take no lock.
DWORD Now() { return static_cast<DWORD>(CurrentClock().NowMs()); }

POINT CursorNow() {
    POINT point{};
    GetCursorPos(&point);
    return point;
}

}  // namespace

void MessageQueue::Post(const MSG& msg) {
    std::lock_guard lock(m_postedLock);
    QueuedMessage q;
    q.msg = msg;
    m_posted.push_back(q);
}

// Posted messages are taken before input, so the character at the front arrives ahead of the key
// up that follows it, and ahead of messages already posted.
void MessageQueue::PostFirst(const MSG& msg) {
    std::lock_guard lock(m_postedLock);
    QueuedMessage q;
    q.msg = msg;
    m_posted.push_front(q);
}

void MessageQueue::PostQuit(int code) {
    std::lock_guard lock(m_postedLock);
    // The quit is a flag and not a queue entry, so posted messages still waiting are taken before
    // it. Posting it again only replaces the code.
    m_quitPosted = true;
    m_quitCode = code;
}

void MessageQueue::PostShowRequest(const std::string& activationToken) {
    std::lock_guard lock(m_postedLock);
    // Token and message are stored under one lock, so whoever takes the message finds the token
    // there. With two requests waiting, the later token replaces the earlier.
    m_activationToken = activationToken;
    QueuedMessage q;
    q.msg = MSG{nullptr, WM_PLATFORM_SHOW_REQUEST, 0, 0, 0, POINT{0, 0}};
    m_posted.push_back(q);
}

std::string MessageQueue::TakeActivationToken() {
    std::lock_guard lock(m_postedLock);
    std::string token;
    // Swapping leaves the stored token empty, so a second call returns an empty string.
    token.swap(m_activationToken);
    return token;
}

bool MessageQueue::TakePosted(MSG* msg, const MessageFilter& filter, bool remove, POINT cursor) {
    std::lock_guard lock(m_postedLock);
    for (auto it = m_posted.begin(); it != m_posted.end();) {
        if (RefusesInput(it->msg)) {
            it = m_posted.erase(it);
            continue;
        }
        if (!filter.Matches(it->msg)) {
            ++it;
            continue;
        }
        *msg = it->msg;
        if (remove) m_posted.erase(it);
        return true;
    }
    if (m_quitPosted && !filter.window && filter.Includes(WM_QUIT)) {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(m_quitCode), 0, Now(), cursor};
        if (remove) m_quitPosted = false;
        return true;
    }
    return false;
}

// GetMessageA asks this after Fetch came back empty. A timer not yet due counts as something to
// wait for.
bool MessageQueue::NothingCanCome() {
    std::lock_guard lock(m_postedLock);
    return m_posted.empty() && !m_quitPosted && m_timers.empty();
}

void MessageQueue::QueueInput(const InputEvent& e) {
    // Only the newest entry can absorb an event, and only while unrouted; joining further back
    // would change the order of moves, clicks and keys. Two moves, a key down and its character
    // become two entries: the later move, and the key down carrying the character.
    if (!m_inputEvents.empty() && m_inputEvents.back().unrouted) {
        QueuedMessage& last = m_inputEvents.back();
        if (e.type == InputEvent::Type::MouseMove && last.event.type == InputEvent::Type::MouseMove) {
            last.event = e;
            return;
        }
        // A key down holds one character; a second one becomes an entry of its own.
        if (e.type == InputEvent::Type::Char && last.event.type == InputEvent::Type::KeyDown &&
            !last.translatedChar) {
            last.translatedChar = e.character;
            return;
        }
    }
    QueuedMessage q;
    q.unrouted = true;
    q.event = e;
    m_inputEvents.push_back(q);
}

bool MessageQueue::TakeInput(MSG* msg, const MessageFilter& filter, bool remove, uint32_t* translatedChar,
                             const std::function<void(QueuedMessage&)>& route) {
    for (size_t i = 0; i < m_inputEvents.size();) {
        const auto at = m_inputEvents.begin() + static_cast<std::ptrdiff_t>(i);
        if (at->unrouted) {
            QueuedMessage routed = *at;
            route(routed);  // may send WM_SETCURSOR, which may change the queue
            if (i >= m_inputEvents.size()) break;
            if (!routed.msg.hwnd) {
                NoteKeyLeftQueue(routed.event);
                m_inputEvents.erase(m_inputEvents.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            m_inputEvents[i] = routed;
        } else if (RefusesRoutedInput(*at)) {
            NoteKeyLeftQueue(at->event);
            m_inputEvents.erase(at);
            continue;
        }
        QueuedMessage& q = m_inputEvents[i];
        if (!filter.Matches(q.msg)) {
            ++i;
            continue;
        }
        *msg = q.msg;
        *translatedChar = q.translatedChar;
        if (remove) NoteKeyLeftQueue(q.event);
        if (remove) m_inputEvents.erase(m_inputEvents.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

UINT_PTR MessageQueue::SetTimer(HWND window, UINT_PTR id, UINT elapseMs) {
    if (m_failSetTimer) return 0;
    elapseMs = std::max<UINT>(elapseMs, 10);
    uint64_t due = CurrentClock().NowMs() + elapseMs;
    // Setting a timer that exists restarts it with the new period instead of adding a second. At
    // time 1000, a request for 5 ms gives period 10 and due 1010.
    for (Timer& t : m_timers)
        if (t.window == window && t.id == id) {
            t.period = elapseMs;
            t.due = due;
            return id;
        }
    m_timers.push_back(Timer{window, id, elapseMs, due});
    return id ? id : 1;
}

bool MessageQueue::KillTimer(HWND window, UINT_PTR id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

bool MessageQueue::TakeDueTimer(MSG* msg, HWND filter, bool remove, POINT cursor) {
    uint64_t now = CurrentClock().NowMs();
    for (Timer& t : m_timers) {
        // The first due timer in the order of creation is taken, not the one longest overdue.
        if (t.due > now || (filter && t.window != filter)) continue;
        *msg = MSG{t.window, WM_TIMER, t.id, 0, Now(), cursor};
        // Counted from now and not from the old due time, so missed periods do not pile up: period
        // 100, due at 1000 and taken at 1350, is next due at 1450.
        if (remove) t.due = now + t.period;
        return true;
    }
    return false;
}

int MessageQueue::MillisecondsToNextTimer() const {
    if (m_timers.empty()) return -1;
    uint64_t now = CurrentClock().NowMs();
    uint64_t next = UINT64_MAX;
    for (const Timer& t : m_timers) next = std::min(next, t.due);
    // An overdue timer gives 0. The cap keeps the result within an int.
    return next <= now ? 0 : static_cast<int>(std::min<uint64_t>(next - now, 1u << 30));
}

void MessageQueue::ForgetWindow(HWND window) {
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [window](const Timer& t) { return t.window == window; }),
                   m_timers.end());
    // Input still unrouted has a null window and stays; it looks for its window when it is taken.
    auto forWindow = [window](const QueuedMessage& q) { return q.msg.hwnd == window; };
    m_inputEvents.erase(std::remove_if(m_inputEvents.begin(), m_inputEvents.end(), forWindow), m_inputEvents.end());
    std::lock_guard lock(m_postedLock);
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), forWindow), m_posted.end());
}

void MessageQueue::Reset() {
    {
        std::lock_guard lock(m_postedLock);
        m_posted.clear();
        m_quitPosted = false;
        m_activationToken.clear();
    }
    m_inputEvents.clear();
    m_timers.clear();
    m_failSetTimer = false;
    // The thread that resets the queue becomes its UI thread.
    AdoptCurrentThread();
}

namespace {

// The character that TranslateMessage will post for the key down last taken.
thread_local uint32_t pendingTranslation = 0;
// The key down that the character belongs to; TranslateMessage compares window and key, so that
// another message does not get it.
thread_local MSG pendingTranslationFor{};

bool Fetch(MSG* msg, const MessageFilter& filter, bool remove) {
    TakeScreenEvents();
    if (Queue().TakePosted(msg, filter, remove, CursorNow())) return true;
    uint32_t ch = 0;
    if (Queue().TakeInput(msg, filter, remove, &ch, RouteInput)) {
        // Any input found replaces the pending character, even with 0, so a key down has to be
        // translated before the next input is fetched.
        pendingTranslation = ch;
        pendingTranslationFor = *msg;
        return true;
    }
    if (filter.Includes(WM_PAINT)) {
        // There is no entry to remove: the window's invalid area stands for the message, and
        // BeginPaint or ValidateRect clears it.
        if (HWND w = WindowNeedingPaint(filter.window)) {
            *msg = MSG{w, WM_PAINT, 0, 0, Now(), CursorNow()};
            return true;
        }
    }
    return filter.Includes(WM_TIMER) && Queue().TakeDueTimer(msg, filter.window, remove, CursorNow());
}

// Any thread: the UI thread may be waiting for the screen.
void WakeUiThread() {
    if (ScreenBackend* screen = Display().Backend()) screen->Wake();
}

}  // namespace

// The null window together with wParam 1 marks the request, and DispatchMessageA tests for exactly
// that pair.
void RequestCloseFromOutside() {
    // Other threads get here too: the main window is looked up when the
    // message is dispatched, on the UI thread.
    Queue().Post(MSG{nullptr, WM_CLOSE, 1, 0, 0, POINT{0, 0}});
    // The message must be in the queue before the wake, or the UI thread could look, find nothing
    // and wait again.
    WakeUiThread();
}

void RequestShowFromOtherInstance(const std::string& activationToken) {
    Queue().PostShowRequest(activationToken);
    WakeUiThread();
}

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

BOOL PeekMessageA(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    if (!msg) return FALSE;
    if (Fetch(msg, MessageFilter{window, first, last}, (remove & PM_REMOVE) != 0)) return TRUE;
    // Nothing waits, so drawing held back by the present interval is shown now.
    Display().Present(true);
    return FALSE;
}

BOOL GetMessageA(MSG* msg, HWND window, UINT first, UINT last) {
    if (!msg) return -1;
    const MessageFilter filter{window, first, last};
    for (;;) {
        // WM_QUIT ends the caller's loop by returning FALSE, which differs from the -1 for a null
        // msg.
        if (Fetch(msg, filter, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        Display().Present(true);
        ScreenBackend* screen = Display().Backend();
        // No screen: only posted messages can still come.
        if (!screen && Queue().NothingCanCome()) {
            *msg = MSG{nullptr, WM_QUIT, 0, 0, 0, POINT{0, 0}};
            return FALSE;
        }
        // The wait is limited by the next timer, with -1 passed on when there is none. Without a
        // screen the sleep is at least 1 ms, which also covers that -1.
        if (screen) screen->WaitForEvent(Queue().MillisecondsToNextTimer());
        else CurrentClock().SleepMs(static_cast<uint32_t>(std::max(1, Queue().MillisecondsToNextTimer())));
    }
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The time tells posted input made while its window was disabled.
    Queue().Post(MSG{window, message, wParam, lParam, Now(), POINT{0, 0}});
    if (!Queue().OnUiThread()) WakeUiThread();
    return TRUE;
}

void PostQuitMessage(int code) { Queue().PostQuit(code); }

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Every caller is on the UI thread; other threads post. A disabled
    // window takes no input this way either.
    if (RefusesInput(MSG{window, message, wParam, lParam, 0, POINT{0, 0}})) return 0;
    return Dispatch(window, message, wParam, lParam);
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN || !pendingTranslation) return FALSE;
    if (pendingTranslationFor.hwnd != msg->hwnd || pendingTranslationFor.wParam != msg->wParam) return FALSE;
    uint32_t ch = pendingTranslation;
    // Cleared so that translating the same message twice posts one WM_CHAR.
    pendingTranslation = 0;
    Queue().PostFirst(MSG{msg->hwnd, WM_CHAR, ch, msg->lParam, msg->time, msg->pt});
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    // The window gets an ordinary close with wParam 0. Without a main window the request is
    // dropped.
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
    if (!IsLive(window)) return 0;
    return Queue().SetTimer(window, id, elapse);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return Queue().KillTimer(window, id) ? TRUE : FALSE; }
