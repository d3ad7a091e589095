// Hooks for tests and benchmarks into the window system. Product code never
// includes this.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::ui {

// Forgets every window, class, message, timer and state, as at process start.
void ResetWindowSystem();
// Makes every following SetTimer fail, as when the system has no timers left.
void FailSetTimerForTesting(bool fail);
// Windows not yet destroyed.
size_t CountLiveWindowsForTesting();
// Windows made since the process started; a reset does not count again.
uint64_t CountWindowsMadeForTesting();

}  // namespace platform::ui
