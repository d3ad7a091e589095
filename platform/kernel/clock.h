// The clock that every timer, tick count and sleep of the platform reads.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a monotonic time line that starts near 0 when the process
// starts. The real clock follows the machine; the headless clock moves only
// when a test (or a Sleep on the UI thread) moves it, so timing-dependent
// behaviour gives the same answer every run.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // Seconds since 1970 by the machine's calendar, for what must hold across
    // runs and restarts; it may jump when someone sets the clock.
    virtual int64_t CalendarSeconds() = 0;
};

// The installed clock. Each backend's install function installs its own;
// asking before any clock is installed is a programming error and aborts.
Clock& CurrentClock();
// nullptr uninstalls.
void InstallClock(Clock* clock);

}  // namespace platform
