// The real clock: the machine's monotonic time, zero when first used.
#include "platform/kernel/backends/posix/steady_clock.h"

#include <time.h>

#include <cerrno>
#include <chrono>

namespace platform::posix {

namespace {

class MonotonicClock final : public Clock {
public:
    uint64_t NowMs() override {
        const auto elapsed = std::chrono::steady_clock::now() - m_start;
        return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }

    // An absolute deadline, so a signal that interrupts the sleep does not
    // lengthen it.
    void SleepMs(uint32_t ms) override {
        timespec deadline;
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        deadline.tv_sec += ms / 1000;
        deadline.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
        if (deadline.tv_nsec >= 1000000000L) {
            deadline.tv_sec += 1;
            deadline.tv_nsec -= 1000000000L;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }

    int64_t CalendarSeconds() override {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace

Clock& SteadyClock() {
    static MonotonicClock clock;
    return clock;
}

}  // namespace platform::posix
