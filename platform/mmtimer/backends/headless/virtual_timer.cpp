// The tests' multimedia timers on the virtual clock.
#include "platform/mmtimer/backends/headless/virtual_timer.h"

#include "platform/kernel/backends/headless/virtual_clock.h"

namespace platform::headless {

namespace {

class VirtualTimerDriver final : public TimerDriver {
public:
    uint64_t NowUs() override { return TheVirtualClock().NowMs() * 1000; }
    // Nothing waits for a deadline: the test runs the periods.
    void TimersChanged() override {}
};

}  // namespace

TimerDriver& VirtualTimer() {
    static VirtualTimerDriver driver;
    return driver;
}

void RunDueTimerPeriods() {
    uint64_t now = VirtualTimer().NowUs();
    while (RunDuePeriods(now) <= VirtualTimer().NowUs()) now = VirtualTimer().NowUs();
}

void RunTimersFor(uint32_t ms) {
    const uint64_t end = TheVirtualClock().NowMs() + ms;
    while (TheVirtualClock().NowMs() < end) {
        TheVirtualClock().Advance(1);
        RunDueTimerPeriods();
    }
}

}  // namespace platform::headless
