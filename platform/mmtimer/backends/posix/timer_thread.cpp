// The real multimedia timer thread: it sleeps until the earliest deadline on
// the monotonic clock and runs what is due; it starts with the first timer
// and is joined at exit.
#include "platform/mmtimer/backends/posix/timer_thread.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::posix {

namespace {

// Further behind than this (a suspended machine) the missed periods are
// dropped: music that caught up on them would race.
constexpr uint64_t kMaxLateUs = 100000;

class MonotonicTimerThread final : public TimerDriver {
public:
    ~MonotonicTimerThread() override {
        {
            std::lock_guard lock(m_lock);
            m_stop = true;
            m_wake.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
    }

    // steady_clock is CLOCK_MONOTONIC, the clock that the program's own
    // clock reads.
    uint64_t NowUs() override {
        using namespace std::chrono;
        return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
    }

    void TimersChanged() override {
        std::lock_guard lock(m_lock);
        m_changed = true;
        if (!m_thread.joinable() && !m_stop) m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }

private:
    void Run() {
        // Ahead of the ordinary threads where the machine lets us, as a
        // multimedia timer is; where it does not, at the ordinary priority.
        sched_param priority{};
        priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
        for (;;) {
            const uint64_t next = RunDuePeriods(NowUs(), kMaxLateUs);
            std::unique_lock lock(m_lock);
            if (m_stop) return;
            if (!m_changed) {
                if (next == kNoDeadline) {
                    m_wake.wait(lock, [this] { return m_changed || m_stop; });
                } else {
                    const std::chrono::steady_clock::time_point deadline{std::chrono::microseconds(next)};
                    m_wake.wait_until(lock, deadline, [this] { return m_changed || m_stop; });
                }
            }
            m_changed = false;
            if (m_stop) return;
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_changed = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace

TimerDriver& TimerThread() {
    static MonotonicTimerThread thread;
    return thread;
}

}  // namespace platform::posix
