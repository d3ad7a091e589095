// What paces the multimedia timers: the real timer thread, or a test's hand
// on the virtual clock. The timer table itself is the core's.
#pragma once

#include <cstdint>

namespace platform {

class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // Microseconds on the time line that the deadlines are kept on.
    virtual uint64_t NowUs() = 0;
    // A timer was set or killed, so the earliest deadline may have moved.
    // Any thread, the timer thread included; never with the table locked.
    virtual void TimersChanged() = 0;
};

// nullptr uninstalls: timeSetEvent then fails.
void InstallTimerDriver(TimerDriver* driver);

constexpr uint64_t kNoDeadline = UINT64_MAX;

// Runs on the calling thread the callback of every period whose deadline has
// come by nowUs, earliest first, and returns the earliest deadline left that
// must be met (quiet periods, see timeQuietPeriods, need not be). A
// timer more than maxLateUs behind (the machine was suspended, say) skips
// the periods it missed instead of running them all at once.
uint64_t RunDuePeriods(uint64_t nowUs, uint64_t maxLateUs = kNoDeadline);

// Every outstanding timeBeginPeriod, over all periods.
int OutstandingPeriodRequests();

// Forgets every timer and period request, as at process start.
void ResetTimers();

}  // namespace platform
