// AcquireInstanceLock and ReleaseInstanceLock: a flock that only one copy holds.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/instance_protocol.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"

namespace platform {

InstanceLock AcquireInstanceLock(const std::string& name) {
    InstanceLock lock;
    // Without a private folder there is nowhere safe to meet: another user
    // could take the name, and two copies would write the same pages.
    const std::string path = InstanceFilePath(name, ".lock", &lock.unsafe);
    if (path.empty()) return lock;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        lock.unsafe = TranslatedWith("%s cannot be opened: %s", {path, std::strerror(errno)});
        return lock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        lock.alreadyRunning = errno == EWOULDBLOCK;
        close(fd);
        return lock;
    }
    lock.lockFd = fd;
    return lock;
}

// The file stays: removing it while another copy opens it would let two copies
// lock two different files.
void ReleaseInstanceLock(InstanceLock& lock) {
    if (lock.lockFd >= 0) close(lock.lockFd);
    lock.lockFd = -1;
    lock.alreadyRunning = false;
    lock.unsafe.clear();
}

}  // namespace platform
