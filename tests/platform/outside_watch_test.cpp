// The watching thread: one thread for every watched descriptor, each
// handler called when its descriptor can be read, and none after it is no
// longer watched, even one that was running then.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/kernel/outside_watch.h"

namespace {

using namespace std::chrono_literals;

struct Pipe {
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe() {
        close(fds[0]);
        close(fds[1]);
    }
    void Knock() const { ASSERT_EQ(write(fds[1], "x", 1), 1); }
    void Drain() const {
        char c;
        (void)!read(fds[0], &c, 1);
    }
    int fds[2];
};

int ThreadCount() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// Waits, a few seconds at most, for a condition another thread makes true.
template <typename Condition>
bool Eventually(Condition condition) {
    for (int tries = 0; tries < 500 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
    return condition();
}

// A newly watched descriptor's handler has run after a knock: by then the
// watching thread has polled again, and would have called any other handler
// whose descriptor was readable.
bool AnotherHandlerRan() {
    Pipe other;
    std::atomic<bool> called{false};
    if (!platform::WatchReadable(other.fds[0], [&] {
            other.Drain();
            called = true;
        }))
        return false;
    other.Knock();
    const bool ran = Eventually([&] { return called.load(); });
    platform::StopWatching(other.fds[0]);
    return ran;
}

TEST(OutsideWatch, OneThreadCallsEachReadableDescriptorsHandler) {
    Pipe a, b;
    std::atomic<int> callsA{0}, callsB{0};
    ASSERT_TRUE(platform::WatchReadable(a.fds[0], [&] {
        a.Drain();
        ++callsA;
    }));
    const int threads = ThreadCount();
    ASSERT_TRUE(platform::WatchReadable(b.fds[0], [&] {
        b.Drain();
        ++callsB;
    }));
    EXPECT_EQ(ThreadCount(), threads) << "a second descriptor takes no thread of its own";
    EXPECT_FALSE(platform::WatchReadable(a.fds[0], [] {})) << "watched already";

    b.Knock();
    ASSERT_TRUE(Eventually([&] { return callsB == 1; }));
    a.Knock();
    ASSERT_TRUE(Eventually([&] { return callsA == 1; }));
    EXPECT_EQ(callsB, 1);
    platform::StopWatching(a.fds[0]);
    platform::StopWatching(b.fds[0]);
}

TEST(OutsideWatch, StoppingWaitsForTheRunningHandlerAndEndsItsCalls) {
    Pipe pipe;
    std::atomic<int> calls{0};
    std::promise<void> entered, release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(platform::WatchReadable(pipe.fds[0], [&] {
        pipe.Drain();
        if (++calls == 1) {
            entered.set_value();
            released.wait();
        }
    }));
    pipe.Knock();
    entered.get_future().wait();
    auto stopped = std::async(std::launch::async, [&] { platform::StopWatching(pipe.fds[0]); });
    EXPECT_EQ(stopped.wait_for(100ms), std::future_status::timeout) << "returned while its handler ran";
    release.set_value();
    stopped.wait();
    pipe.Knock();
    ASSERT_TRUE(AnotherHandlerRan());
    EXPECT_EQ(calls, 1);
}

TEST(OutsideWatch, AHandlerCanStopItsOwnWatch) {
    Pipe pipe;
    std::atomic<int> calls{0};
    ASSERT_TRUE(platform::WatchReadable(pipe.fds[0], [&] {
        ++calls;
        platform::StopWatching(pipe.fds[0]);
    }));
    pipe.Knock();
    ASSERT_TRUE(Eventually([&] { return calls == 1; }));
    // Still readable (never drained): a watch that went on would call again.
    ASSERT_TRUE(AnotherHandlerRan());
    EXPECT_EQ(calls, 1);
}

}  // namespace
