// flock on the shown page file; the lock goes with the process, so a copy that dies leaves nothing behind.
#include "platform/kernel/shown_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <mutex>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/kernel/native_path.h"

namespace platform {

namespace {

int& ShownFd() {
    static int fd = -1;
    return fd;
}

// The page's own save marks the file again from its writer thread.
std::mutex& ShownMutex() {
    static std::mutex mutex;
    return mutex;
}

// Real time: the wait is for another process.
int64_t NowMs() {
    struct timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

bool NamesTheFileAt(int fd, const std::string& path) {
    struct stat open {}, named {};
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

void MarkFileShown(const char* path) {
    std::lock_guard<std::mutex> lock(ShownMutex());
    int& shown = ShownFd();
    if (shown >= 0) close(shown);
    // A FIFO put in the page's place would hold the open.
    shown = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Refused only while a command is replacing the file; it then shows the
    // new page on the next turn.
    if (shown >= 0 && flock(shown, LOCK_SH | LOCK_NB) != 0) {
        close(shown);
        shown = -1;
    }
}

ReplaceLock::~ReplaceLock() { Release(); }

ReplaceLock::ReplaceLock(ReplaceLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

ReplaceLock& ReplaceLock::operator=(ReplaceLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

ReplaceLock::Outcome ReplaceLock::Take(const char* path, int waitMs) {
    const std::string native = NativePath(path);
    const int64_t deadline = NowMs() + waitMs;
    for (;;) {
        Release();
        // Not waiting on a FIFO in the page's place.
        m_fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        // A file that cannot be opened is shown by nobody; replacing it meets
        // its own trouble.
        if (m_fd < 0) return Outcome::Taken;
        if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            // Another replacer may have put a new file in place meanwhile:
            // the lock is then on the old one, and is taken again.
            if (NamesTheFileAt(m_fd, native)) return Outcome::Taken;
            continue;
        }
        // Copies showing the file hold it shared, a replacer holds it alone:
        // a shared lock that is granted tells which, and so does the
        // exclusive one it then becomes, should the holder just have left.
        if (flock(m_fd, LOCK_SH | LOCK_NB) == 0) {
            if (flock(m_fd, LOCK_EX | LOCK_NB) == 0 && NamesTheFileAt(m_fd, native)) return Outcome::Taken;
            Release();
            return Outcome::Shown;
        }
        if (NowMs() >= deadline) {
            Release();
            return Outcome::Busy;
        }
        const struct timespec pause {0, 20'000'000};
        nanosleep(&pause, nullptr);
    }
}

void ReplaceLock::Release() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
}

}  // namespace platform
