// The multimedia timers on the virtual clock: periods on absolute deadlines,
// kills from inside and from outside a running callback, period requests.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/mmtimer.h"
#include "platform/mmtimer/timer_driver.h"

namespace {

using platform::headless::RunTimersFor;
using platform::headless::TheVirtualClock;

// What a callback saw, and what it should do on which run.
struct Probe {
    std::vector<uint64_t> runsAtMs;
    std::vector<UINT> ids;
    size_t killOnRun = 0;
    MMRESULT killResult = 0;
    size_t quietOnRun = 0;  // on this run it declares `quiet` quiet periods
    UINT quiet = 0;
    std::atomic<bool> inside{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
};

void Record(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* probe = reinterpret_cast<Probe*>(user);
    probe->runsAtMs.push_back(TheVirtualClock().NowMs());
    probe->ids.push_back(id);
    if (probe->runsAtMs.size() == probe->killOnRun) probe->killResult = timeKillEvent(id);
    if (probe->runsAtMs.size() == probe->quietOnRun) timeQuietPeriods(id, probe->quiet);
}

void Block(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* probe = reinterpret_cast<Probe*>(user);
    probe->inside = true;
    while (!probe->release) std::this_thread::yield();
    probe->finished = true;
}

class MultimediaTimer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        platform::ResetTimers();
        TheVirtualClock().Set(5000);
    }
    void TearDown() override { platform::ResetTimers(); }

    static DWORD_PTR User(Probe& probe) { return reinterpret_cast<DWORD_PTR>(&probe); }
};

TEST_F(MultimediaTimer, RunsEveryPeriodOnItsDeadline) {
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof(caps)), TIMERR_NOERROR);
    EXPECT_EQ(caps.wPeriodMin, 1u);
    Probe every1, every3;
    const UINT a = timeSetEvent(1, 0, Record, User(every1), TIME_PERIODIC);
    const UINT b = timeSetEvent(3, 0, Record, User(every3), TIME_PERIODIC);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, a);
    RunTimersFor(10);
    EXPECT_EQ(every1.runsAtMs, (std::vector<uint64_t>{5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010}));
    EXPECT_EQ(every3.runsAtMs, (std::vector<uint64_t>{5003, 5006, 5009}));
    EXPECT_EQ(every3.ids, (std::vector<UINT>{b, b, b}));

    // Late by 7 ms: every missed period still runs, none is lost.
    TheVirtualClock().Advance(7);
    platform::headless::RunDueTimerPeriods();
    EXPECT_EQ(every1.runsAtMs.size(), 17u);
    EXPECT_EQ(timeKillEvent(a), TIMERR_NOERROR);
    EXPECT_EQ(timeKillEvent(a), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeKillEvent(b), TIMERR_NOERROR);
}

TEST_F(MultimediaTimer, RefusesWhatItDoesNotDo) {
    Probe probe;
    EXPECT_EQ(timeSetEvent(1, 0, Record, User(probe), TIME_ONESHOT), 0u);
    EXPECT_EQ(timeSetEvent(0, 0, Record, User(probe), TIME_PERIODIC), 0u);
    EXPECT_EQ(timeSetEvent(1, 0, nullptr, User(probe), TIME_PERIODIC), 0u);
    EXPECT_EQ(timeKillEvent(12345), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeGetDevCaps(nullptr, sizeof(TIMECAPS)), TIMERR_NOCANDO);
}

TEST_F(MultimediaTimer, AKillFromInsideItsOwnCallbackEndsItAfterThatRun) {
    Probe probe;
    probe.killOnRun = 3;
    timeSetEvent(1, 0, Record, User(probe), TIME_PERIODIC);
    RunTimersFor(20);
    EXPECT_EQ(probe.runsAtMs.size(), 3u);
    EXPECT_EQ(probe.killResult, TIMERR_NOERROR);
}

// The skip for a timer far behind, as after a suspended machine, is the
// real timer thread's; its periods resume from now.
TEST_F(MultimediaTimer, ATimerFarBehindSkipsThePeriodsItMissed) {
    Probe probe;
    timeSetEvent(2, 0, Record, User(probe), TIME_PERIODIC);
    const uint64_t now = (5000 + 10000) * 1000;
    const uint64_t next = platform::RunDuePeriods(now, 100000);
    EXPECT_EQ(probe.runsAtMs.size(), 1u);
    EXPECT_EQ(next, now + 2000);
}

// The real timer thread sleeps until the deadline that RunDuePeriods gives.
TEST_F(MultimediaTimer, QuietPeriodsAreSleptThroughAndMadeUpBeforeTheNextRun) {
    Probe probe;
    probe.quietOnRun = 2;
    probe.quiet = 5;
    timeSetEvent(2, 0, Record, User(probe), TIME_PERIODIC);
    EXPECT_EQ(platform::RunDuePeriods(5002 * 1000, 100000), 5004u * 1000);
    // Run 2 at 5004 declares runs 3 to 7 quiet: the next deadline to meet is run 8's.
    EXPECT_EQ(platform::RunDuePeriods(5004 * 1000, 100000), 5016u * 1000);
    EXPECT_EQ(probe.runsAtMs.size(), 2u);
    // Woken by another timer in between, the quiet runs due by then may run.
    EXPECT_EQ(platform::RunDuePeriods(5007 * 1000, 100000), 5016u * 1000);
    EXPECT_EQ(probe.runsAtMs.size(), 3u);
    // At run 8's deadline the rest of them run first, none dropped as late.
    TheVirtualClock().Set(5016);
    EXPECT_EQ(platform::RunDuePeriods(5016 * 1000, 1000), 5018u * 1000);
    EXPECT_EQ(probe.runsAtMs.size(), 8u);
    // Zero quiet periods: every deadline counts again.
    probe.quietOnRun = 9;
    probe.quiet = 0;
    EXPECT_EQ(platform::RunDuePeriods(5018 * 1000, 1000), 5020u * 1000);
}

TEST_F(MultimediaTimer, AKillFromAnotherThreadWaitsForTheRunningCallback) {
    Probe probe;
    const UINT id = timeSetEvent(1, 0, Block, User(probe), TIME_PERIODIC);
    TheVirtualClock().Advance(1);
    std::thread timerThread([] { platform::headless::RunDueTimerPeriods(); });
    while (!probe.inside) std::this_thread::yield();
    std::atomic<bool> killed{false};
    std::thread killer([&] {
        timeKillEvent(id);
        killed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(killed) << "returned while the callback still ran";
    probe.release = true;
    killer.join();
    timerThread.join();
    EXPECT_TRUE(probe.finished);
    EXPECT_TRUE(killed);
}

TEST_F(MultimediaTimer, CountsPeriodRequestsInPairs) {
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeBeginPeriod(5), TIMERR_NOERROR);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 3);
    EXPECT_EQ(timeEndPeriod(5), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(5), TIMERR_NOCANDO) << "an end without its begin";
    EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
    EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
}

}  // namespace
