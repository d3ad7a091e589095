// The UI thread's message queue: posted messages and the quit, input waiting
// for its window, and the window timers. Other threads may post to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/screen_backend.h"
#include "platform/ui/ui.h"

namespace platform::ui {

// The window and message range that GetMessage and PeekMessage ask for;
// a null window and a 0, 0 range take everything.
struct MessageFilter {
    HWND window = nullptr;
    UINT first = 0;
    UINT last = 0;

    bool Includes(UINT message) const { return (first == 0 && last == 0) || (message >= first && message <= last); }
    bool Matches(const MSG& m) const { return (!window || m.hwnd == window) && Includes(m.message); }
};

struct QueuedMessage {
    MSG msg{};
    uint32_t translatedChar = 0;  // key downs: the character TranslateMessage posts
    // Input waits as it came from the screen and finds its window only when
    // it is taken, so that a capture or a disabling done meanwhile counts.
    bool unrouted = false;
    InputEvent event{};
};

class MessageQueue {
public:
    // Any thread.
    void Post(const MSG& msg);
    void PostQuit(int code);
    // A request to come forward, with the desktop's activation token for it.
    void PostShowRequest(const std::string& activationToken);
    // The token of the last show request, taken once.
    std::string TakeActivationToken();
    bool OnUiThread() const { return std::this_thread::get_id() == m_uiThread.load(); }

    // The UI thread only, from here on.
    // The UI thread is the one that opened the screen.
    void AdoptCurrentThread() { m_uiThread.store(std::this_thread::get_id()); }
    // A message posted ahead of all others (the character of a key down).
    void PostFirst(const MSG& msg);
    // The first posted message the filter takes, else the quit; `cursor`
    // is where the quit says the pointer was.
    bool TakePosted(MSG* msg, const MessageFilter& filter, bool remove, POINT cursor);
    // Nothing posted, no quit and no timer: no message can come any more
    // without a screen.
    bool NothingCanCome();

    // Moves are coalesced into the latest one; a character joins the key
    // down just before it.
    void QueueInput(const InputEvent& event);
    // `route` finds the window of input still unrouted (it may send
    // messages that change the queue); input that finds none is dropped.
    // `translatedChar` is the character that came with a key down taken.
    bool TakeInput(MSG* msg, const MessageFilter& filter, bool remove, uint32_t* translatedChar,
                   const std::function<void(QueuedMessage&)>& route);

    // 0 when the system has no timers left; a period below 10 ms is 10 ms.
    UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs);
    bool KillTimer(HWND window, UINT_PTR id);
    // A timer that is due, for the filter's window if it has one; taking it
    // makes it due again one period later.
    bool TakeDueTimer(MSG* msg, HWND filter, bool remove, POINT cursor);
    // -1 when there is no timer.
    int MillisecondsToNextTimer() const;
    void FailSetTimer(bool fail) { m_failSetTimer = fail; }

    // Drops everything meant for a window that is going away.
    void ForgetWindow(HWND window);
    void Reset();

private:
    struct Timer {
        HWND window = nullptr;
        UINT_PTR id = 0;
        UINT period = 0;
        uint64_t due = 0;
    };

    std::mutex m_postedLock;
    std::deque<QueuedMessage> m_posted;  // guarded by m_postedLock
    bool m_quitPosted = false;           // guarded by m_postedLock
    int m_quitCode = 0;                  // guarded by m_postedLock
    std::string m_activationToken;       // guarded by m_postedLock
    std::deque<QueuedMessage> m_inputEvents;
    std::vector<Timer> m_timers;
    bool m_failSetTimer = false;
    // Read by posting threads.
    std::atomic<std::thread::id> m_uiThread{std::this_thread::get_id()};
};

MessageQueue& Queue();

}  // namespace platform::ui
