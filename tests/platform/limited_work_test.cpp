// Work in a child process under limits: its bytes come back whole; running on, waiting, running out of memory
// or dying each end in a plain answer, and the caller's own lower limit holds.
#include "platform/kernel/limited_work.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "tests/support/address_space.h"

namespace {

using platform::RunWithinLimits;
using platform::WorkEnd;
using platform::WorkLimits;

constexpr size_t kMb = size_t{1} << 20;

bool SanitizerBuild() { return platform::LimitsInForce({1, 1, 256 * kMb}).memoryBytes == 0; }

TEST(LimitedWork, TheChildsBytesComeBackWhole) {
    std::vector<uint8_t> sent(3 * 65536 + 17);
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7);
    const platform::WorkResult result = RunWithinLimits({5, 30, 512 * kMb}, [&sent] { return sent; });
    EXPECT_EQ(result.end, WorkEnd::Done);
    EXPECT_EQ(result.bytes, sent);
    EXPECT_EQ(RunWithinLimits({5, 30, 0}, [] { return std::vector<uint8_t>(); }).end, WorkEnd::Done);
}

TEST(LimitedWork, EveryWayOfNotFinishingIsAPlainAnswer) {
    struct Case {
        const char* what;
        WorkLimits limits;
        std::function<std::vector<uint8_t>()> work;
        WorkEnd end;
    };
    const Case cases[] = {
        {"spinning past the processor limit", {1, 60, 0},
         [] {
             for (;;) asm volatile("");
             return std::vector<uint8_t>();
         },
         WorkEnd::TooSlow},
        {"waiting past the clock limit", {60, 1, 0},
         [] {
             for (;;) pause();
             return std::vector<uint8_t>();
         },
         WorkEnd::TooSlow},
        {"aborting", {5, 30, 0},
         []() -> std::vector<uint8_t> { std::abort(); },
         WorkEnd::Failed},
        {"an exception", {5, 30, 0},
         []() -> std::vector<uint8_t> { throw std::runtime_error("no"); },
         WorkEnd::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::WorkResult result = RunWithinLimits(c.limits, c.work);
        EXPECT_EQ(result.end, c.end);
        EXPECT_TRUE(result.bytes.empty());
    }
}

TEST(LimitedWork, MemoryPastTheLimitFailsTheChildNotTheCaller) {
    if (SanitizerBuild()) GTEST_SKIP() << "a sanitizer build does not limit memory";
    const WorkLimits limits{5, 30, AddressSpaceNow() + 256 * kMb};
    auto allocate = [](size_t bytes) {
        return [bytes] {
            std::vector<uint8_t> block(bytes, 1);
            return std::vector<uint8_t>(block.begin(), block.begin() + 4);
        };
    };
    EXPECT_EQ(RunWithinLimits(limits, allocate(512 * kMb)).end, WorkEnd::Failed);
    // malloc's failure seen by C code, which a library then aborts on.
    EXPECT_EQ(RunWithinLimits(limits,
                              []() -> std::vector<uint8_t> {
                                  auto* block = static_cast<uint8_t*>(std::malloc(512 * kMb));
                                  if (!block) std::abort();
                                  block[0] = 1;
                                  std::vector<uint8_t> first(block, block + 1);
                                  std::free(block);
                                  return first;
                              })
                  .end,
              WorkEnd::Failed);
    const platform::WorkResult fits = RunWithinLimits(limits, allocate(64 * kMb));
    EXPECT_EQ(fits.end, WorkEnd::Done);
    EXPECT_EQ(fits.bytes, std::vector<uint8_t>(4, 1));
}

TEST(LimitedWork, TheCallersLowerLimitHolds) {
    if (SanitizerBuild()) GTEST_SKIP() << "a sanitizer build does not limit memory";
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    struct rlimit lowered = before;
    lowered.rlim_cur = 8192 * kMb;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    const WorkLimits higher = platform::LimitsInForce({5, 30, 16384 * kMb});
    const WorkLimits lower = platform::LimitsInForce({5, 30, 1024 * kMb});
    const WorkLimits none = platform::LimitsInForce({5, 30, 0});
    ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
    EXPECT_EQ(higher.memoryBytes, 8192 * kMb);
    EXPECT_EQ(lower.memoryBytes, 1024 * kMb);
    EXPECT_EQ(none.memoryBytes, 8192 * kMb);
}

}  // namespace
