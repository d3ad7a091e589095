// The installed clock that every tick count, timer and sleep reads.
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/kernel/clock.h"

namespace platform {

namespace {
std::atomic<Clock*> installedClock{nullptr};
}

Clock& CurrentClock() {
    Clock* clock = installedClock.load(std::memory_order_acquire);
    if (clock == nullptr) {
        std::fputs("platform: the clock was read before a backend installed one\n", stderr);
        std::abort();
    }
    return *clock;
}

void InstallClock(Clock* clock) { installedClock.store(clock, std::memory_order_release); }

}  // namespace platform
