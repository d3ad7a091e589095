// The multimedia timers: the table of periodic timers, the period requests,
// and the rule that a kill waits for a callback running on another thread.
#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/mmtimer/mmtimer.h"
#include "platform/mmtimer/timer_driver.h"

namespace platform {

namespace {

// Keeps the periodic timers and the counted period requests in one locked table and runs the
// callbacks that are due. timeSetEvent adds a timer and tells the driver, which must be installed
// by then; RunDuePeriods runs what is due and returns the next deadline to wait for. The running
// id and thread let timeKillEvent and ResetTimers wait out a callback in progress.
constexpr UINT kPeriodMinMs = 1;
constexpr UINT kPeriodMaxMs = 1000000;

struct Timer {
    UINT id;
    uint64_t periodUs;
    uint64_t dueUs;
    // Until then its callbacks change nothing that can be seen: the thread
    // may sleep through them and make them up just before this moment.
    uint64_t quietUntilUs;
    LPTIMECALLBACK callback;
    DWORD_PTR user;
};

struct TimerTable {
    std::mutex lock;
    std::condition_variable callbackDone;
    std::vector<Timer> timers;
    UINT lastId = 0;
    // 0 while no callback runs, which is why 0 is never given out as a timer's id.
    UINT runningId = 0;
    std::thread::id runningThread;
    std::map<UINT, int> periodRequests;
    TimerDriver* driver = nullptr;
};

// Never destroyed: the timer thread may still be finishing a period while
// the process's statics go.
TimerTable& Table() {
    static TimerTable* table = new TimerTable;
    return *table;
}

void TellDriver() {
    TimerDriver* driver = nullptr;
    {
        std::lock_guard lock(Table().lock);
        driver = Table().driver;
    }
    // Called after the lock is released, as TimersChanged requires; the pointer was copied under
    // it.
    if (driver) driver->TimersChanged();
}

}  // namespace

void InstallTimerDriver(TimerDriver* driver) {
    std::lock_guard lock(Table().lock);
    Table().driver = driver;
}

uint64_t RunDuePeriods(uint64_t nowUs, uint64_t maxLateUs) {
    auto& table = Table();
    std::unique_lock lock(table.lock);
    for (;;) {
        auto due = std::min_element(table.timers.begin(), table.timers.end(),
                                    [](const Timer& a, const Timer& b) { return a.dueUs < b.dueUs; });
        if (due == table.timers.end() || due->dueUs > nowUs) break;
        // A copy, because the callback may set or kill timers and so move or remove the entry.
        const Timer timer = *due;
        // Counted from the old deadline, not from now, so delays don't add up: a 10 ms timer due
        // at 10000 and run at 10300 is next due at 20000.
        due->dueUs += timer.periodUs;
        // Made-up quiet periods are not late; only what follows them can be.
        const uint64_t wakeUs = std::max(timer.dueUs, timer.quietUntilUs);
        // With a limit of 100000, a 10 ms timer due at 50000 and run at 200000 is 150000 late: it
        // runs once now and is next due at 210000. The first test keeps the unsigned subtraction
        // from wrapping.
        if (nowUs > wakeUs && nowUs - wakeUs > maxLateUs) due->dueUs = nowUs + timer.periodUs;
        table.runningId = timer.id;
        table.runningThread = std::this_thread::get_id();
        // The callback runs unlocked so that it can call the timer functions itself, which take
        // this lock.
        lock.unlock();
        timer.callback(timer.id, 0, timer.user, 0, 0);
        lock.lock();
        table.runningId = 0;
        table.callbackDone.notify_all();
    }
    uint64_t next = kNoDeadline;
    for (const Timer& timer : table.timers) next = std::min(next, std::max(timer.dueUs, timer.quietUntilUs));
    return next;
}

int OutstandingPeriodRequests() {
    std::lock_guard lock(Table().lock);
    int total = 0;
    for (const auto& [period, count] : Table().periodRequests) total += count;
    return total;
}

void ResetTimers() {
    {
        auto& table = Table();
        std::unique_lock lock(table.lock);
        table.timers.clear();
        table.periodRequests.clear();
        // Waits for the callback in progress, so a callback must not call this: it would wait for
        // itself.
        table.callbackDone.wait(lock, [&] { return table.runningId == 0; });
    }
    TellDriver();
}

}  // namespace platform

using platform::Table;

MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT size) {
    if (caps == nullptr || size < sizeof(TIMECAPS)) return TIMERR_NOCANDO;
    caps->wPeriodMin = platform::kPeriodMinMs;
    caps->wPeriodMax = platform::kPeriodMaxMs;
    return TIMERR_NOERROR;
}

MMRESULT timeBeginPeriod(UINT periodMs) {
    if (periodMs < platform::kPeriodMinMs || periodMs > platform::kPeriodMaxMs) return TIMERR_NOCANDO;
    std::lock_guard lock(Table().lock);
    ++Table().periodRequests[periodMs];
    return TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT periodMs) {
    std::lock_guard lock(Table().lock);
    auto request = Table().periodRequests.find(periodMs);
    if (request == Table().periodRequests.end()) return TIMERR_NOCANDO;
    // Dropped at zero, so one end too many finds no entry and fails.
    if (--request->second == 0) Table().periodRequests.erase(request);
    return TIMERR_NOERROR;
}

UINT timeSetEvent(UINT delayMs, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags) {
    if (flags != TIME_PERIODIC || callback == nullptr || delayMs < platform::kPeriodMinMs ||
        delayMs > platform::kPeriodMaxMs)
        return 0;
    auto& table = Table();
    UINT id = 0;
    {
        std::lock_guard lock(table.lock);
        if (table.driver == nullptr) return 0;
        // After the counter wraps, 0 and ids still in use are passed over.
        do {
            id = ++table.lastId;
        } while (id == 0 || std::any_of(table.timers.begin(), table.timers.end(),
                                        [id](const platform::Timer& t) { return t.id == id; }));
        const uint64_t periodUs = uint64_t{delayMs} * 1000;
        table.timers.push_back(platform::Timer{id, periodUs, table.driver->NowUs() + periodUs, 0, callback, user});
    }
    platform::TellDriver();
    return id;
}

MMRESULT timeKillEvent(UINT timerId) {
    auto& table = Table();
    {
        std::unique_lock lock(table.lock);
        auto timer = std::find_if(table.timers.begin(), table.timers.end(),
                                  [timerId](const platform::Timer& t) { return t.id == timerId; });
        if (timer == table.timers.end()) return MMSYSERR_INVALPARAM;
        table.timers.erase(timer);
        // The timer is already out of the table, so no new run can start; only a run on another
        // thread is waited for, since waiting for our own would never end.
        if (table.runningId == timerId && table.runningThread != std::this_thread::get_id())
            table.callbackDone.wait(lock, [&] { return table.runningId != timerId; });
    }
    platform::TellDriver();
    return TIMERR_NOERROR;
}

void timeQuietPeriods(UINT timerId, UINT periods) {
    auto& table = Table();
    std::lock_guard lock(table.lock);
    auto timer = std::find_if(table.timers.begin(), table.timers.end(),
                              [timerId](const platform::Timer& t) { return t.id == timerId; });
    // Inside the callback dueUs is already the next run. With 10 ms periods, dueUs 20000 and 3
    // quiet periods, the runs at 20000, 30000 and 40000 may wait until 50000.
    if (timer != table.timers.end()) timer->quietUntilUs = timer->dueUs + uint64_t{periods} * timer->periodUs;
}
