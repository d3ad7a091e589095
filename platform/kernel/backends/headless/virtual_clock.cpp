// The tests' clock: it moves only when a test, or a Sleep, moves it.
#include "platform/kernel/backends/headless/virtual_clock.h"

#include <utility>

namespace platform::headless {

uint64_t VirtualClock::NowMs() { return m_nowMs.load(); }

void VirtualClock::SleepMs(uint32_t ms) {
    SleepObserver observer;
    {
        std::lock_guard<std::mutex> lock(m_observerMutex);
        observer = m_sleepObserver;
    }
    // Called without the lock, so the observer may itself set a new observer.
    if (observer) observer(ms);
    Advance(ms);
}

void VirtualClock::Advance(uint64_t ms) { m_nowMs.fetch_add(ms); }

void VirtualClock::Set(uint64_t ms) {
    const int64_t calendarMs = m_calendarMinusNowMs.load() + static_cast<int64_t>(m_nowMs.load());
    m_nowMs.store(ms);
    m_calendarMinusNowMs.store(calendarMs - static_cast<int64_t>(ms));
}

int64_t VirtualClock::CalendarSeconds() {
    return (m_calendarMinusNowMs.load() + static_cast<int64_t>(m_nowMs.load())) / 1000;
}

void VirtualClock::SetCalendarSeconds(int64_t seconds) {
    m_calendarMinusNowMs.store(seconds * 1000 - static_cast<int64_t>(m_nowMs.load()));
}

void VirtualClock::SetSleepObserver(SleepObserver observer) {
    std::lock_guard<std::mutex> lock(m_observerMutex);
    m_sleepObserver = std::move(observer);
}

VirtualClock& TheVirtualClock() {
    static VirtualClock clock;
    return clock;
}

}  // namespace platform::headless
