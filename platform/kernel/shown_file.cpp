// flock on the shown page file; the lock goes with the process, so a copy that dies leaves nothing behind.
#include "platform/kernel/shown_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <mutex>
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

ReplaceLock::~ReplaceLock() {
    if (m_fd >= 0) close(m_fd);
}

ReplaceLock::ReplaceLock(ReplaceLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

ReplaceLock& ReplaceLock::operator=(ReplaceLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool ReplaceLock::Take(const char* path) {
    if (m_fd >= 0) close(m_fd);
    m_fd = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened is shown by nobody; replacing it meets
    // its own trouble.
    if (m_fd < 0) return true;
    if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) return true;
    close(m_fd);
    m_fd = -1;
    return false;
}

}  // namespace platform
