// TellGrownUp and TellGrownUpOnce: one line on stderr, said once per fault.
#include "platform/kernel/notices.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/kernel/notices_testing.h"

namespace platform {

namespace {

// The music thread and the print query tell too, so the state is locked.
struct NoticeState {
    std::mutex mutex;
    std::set<std::string> told;
    std::vector<std::string> untaken;
};

NoticeState& Notices() {
    static auto* state = new NoticeState;  // never destroyed: static objects tell at exit
    return *state;
}

// Bounds what a long run keeps for a test that never takes them.
constexpr size_t kKeptLines = 256;

void Tell(NoticeState& state, const std::string& line) {
    std::fprintf(stderr, "tintwell17: %s\n", line.c_str());
    if (state.untaken.size() < kKeptLines) state.untaken.push_back(line);
}

}  // namespace

void TellGrownUp(const std::string& line) {
    NoticeState& state = Notices();
    std::lock_guard lock(state.mutex);
    Tell(state, line);
}

void TellGrownUpOnce(const std::string& key, const std::string& line) {
    NoticeState& state = Notices();
    std::lock_guard lock(state.mutex);
    if (state.told.insert(key).second) Tell(state, line);
}

void ForgetNotice(const std::string& key) {
    NoticeState& state = Notices();
    std::lock_guard lock(state.mutex);
    state.told.erase(key);
}

std::vector<std::string> TakeNoticesForTesting() {
    NoticeState& state = Notices();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.untaken, {});
}

void ResetNoticesForTesting() {
    NoticeState& state = Notices();
    std::lock_guard lock(state.mutex);
    state.told.clear();
    state.untaken.clear();
}

}  // namespace platform
