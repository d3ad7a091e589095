// GetTickCount, timeGetTime and Sleep on the installed clock.
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel.h"

namespace {
constexpr uint64_t kSystemTicksPerSecond = 64;
}

// The program's animations pace themselves on a count that moves only at the
// 64 Hz system tick: the time of the last tick, in whole milliseconds.
DWORD GetTickCount() {
    const uint64_t ticks = platform::CurrentClock().NowMs() * kSystemTicksPerSecond / 1000;
    return static_cast<DWORD>(ticks * 1000 / kSystemTicksPerSecond);
}

DWORD timeGetTime() { return static_cast<DWORD>(platform::CurrentClock().NowMs()); }

void Sleep(DWORD ms) { platform::CurrentClock().SleepMs(ms); }
