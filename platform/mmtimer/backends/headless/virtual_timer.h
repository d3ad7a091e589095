// The tests' multimedia timers: periods come due on the virtual clock and
// run only when a test says so, on the test's own thread.
#pragma once

#include <cstdint>

#include "platform/mmtimer/timer_driver.h"

namespace platform::headless {

TimerDriver& VirtualTimer();

// Runs every period already due on the virtual clock, and those that the
// callbacks' own sleeps bring due.
void RunDueTimerPeriods();
// Moves the virtual clock on by ms, a millisecond at a time, running each
// period as its deadline comes, as the timer thread would.
void RunTimersFor(uint32_t ms);

}  // namespace platform::headless
