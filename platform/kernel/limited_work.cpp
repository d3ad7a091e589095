// RunWithinLimits: fork, set the child's limits, read its answer through a pipe under a deadline.
#include "platform/kernel/limited_work.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace platform {

namespace {

// The child's exit codes; any other end is a failure.
constexpr int kChildDone = 0;
constexpr int kChildFailed = 1;

// A sanitizer reserves terabytes of address space for its shadow memory, so
// an address-space limit would stop every child at once.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMayLimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMayLimitAddressSpace = false;
#else
constexpr bool kMayLimitAddressSpace = true;
#endif
#else
constexpr bool kMayLimitAddressSpace = true;
#endif

// The lower of `wanted` and the caller's own soft limit; 0 for none.
rlim_t Lowest(int resource, rlim_t wanted) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    return wanted == 0 || limit.rlim_cur < wanted ? limit.rlim_cur : wanted;
}

// Only ever lowers: an unprivileged child may not raise its hard limit.
void Set(int resource, rlim_t soft, rlim_t hard) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0) return;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < hard) hard = limit.rlim_max;
    limit.rlim_max = hard;
    limit.rlim_cur = soft < hard ? soft : hard;
    setrlimit(resource, &limit);
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const ssize_t put = write(fd, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

[[noreturn]] void BeChild(const WorkLimits& limits, const std::function<std::vector<uint8_t>()>& work, int out) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    // Past the soft limit the kernel sends SIGXCPU; a second later, SIGKILL.
    if (limits.cpuSeconds > 0) Set(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1);
    if (limits.memoryBytes > 0) {
        // Each thread's own malloc arena reserves 64 MB of address space.
        mallopt(M_ARENA_MAX, 1);
        Set(RLIMIT_AS, limits.memoryBytes, limits.memoryBytes);
    }
    // No core file for a picture that ran out of memory.
    Set(RLIMIT_CORE, 0, 0);
    try {
        const std::vector<uint8_t> bytes = work();
        const uint64_t size = bytes.size();
        if (!WriteAll(out, &size, sizeof(size)) || !WriteAll(out, bytes.data(), bytes.size())) _exit(kChildFailed);
        _exit(kChildDone);
    } catch (...) {
        // std::bad_alloc above all: the child ends, the caller hears one word.
        _exit(kChildFailed);
    }
}

int64_t NowMs() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// Everything the child writes until it closes the pipe, or false at the
// deadline.
bool ReadUntilClosed(int in, int64_t deadline, std::vector<uint8_t>& got) {
    uint8_t buffer[65536];
    for (;;) {
        const int64_t left = deadline - NowMs();
        if (left <= 0) return false;
        struct pollfd wait {in, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (ready == 0) continue;
        const ssize_t n = read(in, buffer, sizeof(buffer));
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return true;
        got.insert(got.end(), buffer, buffer + n);
    }
}

}  // namespace

WorkLimits LimitsInForce(const WorkLimits& wanted) {
    WorkLimits limits = wanted;
    limits.cpuSeconds = static_cast<int>(Lowest(RLIMIT_CPU, static_cast<rlim_t>(wanted.cpuSeconds)));
    limits.memoryBytes = kMayLimitAddressSpace ? static_cast<size_t>(Lowest(RLIMIT_AS, wanted.memoryBytes)) : 0;
    return limits;
}

WorkResult RunWithinLimits(const WorkLimits& wanted, const std::function<std::vector<uint8_t>()>& work) {
    WorkResult result;
    const WorkLimits limits = LimitsInForce(wanted);
    result.limits = limits;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        BeChild(limits, work, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::vector<uint8_t> got;
    const bool closed = ReadUntilClosed(pipeEnds[0], NowMs() + int64_t{limits.clockSeconds} * 1000, got);
    close(pipeEnds[0]);
    if (!closed) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!closed || (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))) {
        result.end = WorkEnd::TooSlow;
        return result;
    }
    uint64_t size = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kChildDone || got.size() < sizeof(size)) return result;
    std::memcpy(&size, got.data(), sizeof(size));
    if (size != got.size() - sizeof(size)) return result;
    result.bytes.assign(got.begin() + sizeof(size), got.end());
    result.end = WorkEnd::Done;
    return result;
}

}  // namespace platform
