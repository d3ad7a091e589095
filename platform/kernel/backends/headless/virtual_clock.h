// The tests' clock: it moves only when a test, or a Sleep, moves it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/kernel/clock.h"

namespace platform::headless {

class VirtualClock final : public Clock {
public:
    using SleepObserver = std::function<void(uint32_t ms)>;

    uint64_t NowMs() override;
    // Calls the sleep observer (on the sleeping thread, with the clock not
    // yet moved, so a test can look at the screen while the program sleeps),
    // then moves the clock on by ms at once.
    void SleepMs(uint32_t ms) override;

    // The calendar runs on with the clock: 2024-01-01 plus the time that
    // the clock has been moved on.
    int64_t CalendarSeconds() override;

    void Advance(uint64_t ms);
    // A new start of the machine's clock: the calendar does not move.
    void Set(uint64_t ms);
    // Someone set the calendar.
    void SetCalendarSeconds(int64_t seconds);
    // An empty observer removes it.
    void SetSleepObserver(SleepObserver observer);

private:
    std::atomic<uint64_t> m_nowMs{0};
    std::atomic<int64_t> m_calendarMinusNowMs{int64_t{1704067200} * 1000};
    std::mutex m_observerMutex;
    SleepObserver m_sleepObserver;
};

VirtualClock& TheVirtualClock();

}  // namespace platform::headless
