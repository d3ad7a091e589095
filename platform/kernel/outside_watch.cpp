// The watching thread: polls the watched descriptors and a wake-up eventfd
// that tells it the set changed, and runs each readable one's handler
// outside the lock.
#include "platform/kernel/outside_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

struct Watcher {
    std::mutex lock;
    std::condition_variable handlerDone;
    std::map<int, ReadableHandler> handlers;
    int wakeFd = -1;
    int runningFd = -1;  // whose handler runs now
    std::thread::id thread;
};

// Never destroyed: handlers may be stopped by the program's own statics at
// exit.
Watcher& TheWatcher() {
    static auto* watcher = new Watcher;
    return *watcher;
}

void Wake(const Watcher& watcher) {
    const uint64_t one = 1;
    // An eventfd write of 1 cannot fail short of overflow; the loop sees it.
    (void)!write(watcher.wakeFd, &one, sizeof one);
}

void Run(Watcher& watcher) {
    std::vector<pollfd> waits;
    for (;;) {
        {
            std::lock_guard guard(watcher.lock);
            waits.assign(1, pollfd{watcher.wakeFd, POLLIN, 0});
            for (const auto& [fd, handler] : watcher.handlers) waits.push_back(pollfd{fd, POLLIN, 0});
        }
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[0].revents != 0) {
            uint64_t count = 0;
            (void)!read(watcher.wakeFd, &count, sizeof count);
        }
        for (size_t i = 1; i < waits.size(); ++i) {
            if (waits[i].revents == 0) continue;
            ReadableHandler handler;
            {
                std::lock_guard guard(watcher.lock);
                const auto found = watcher.handlers.find(waits[i].fd);
                // Stopped since the poll began.
                if (found == watcher.handlers.end()) continue;
                handler = found->second;
                watcher.runningFd = waits[i].fd;
            }
            handler();
            {
                std::lock_guard guard(watcher.lock);
                watcher.runningFd = -1;
            }
            watcher.handlerDone.notify_all();
        }
    }
}

}  // namespace

bool WatchReadable(int fd, ReadableHandler onReadable) {
    auto& watcher = TheWatcher();
    std::lock_guard guard(watcher.lock);
    if (watcher.wakeFd < 0) {
        const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wakeFd < 0) return false;
        try {
            std::thread thread(Run, std::ref(watcher));
            watcher.thread = thread.get_id();
            thread.detach();
        } catch (const std::system_error&) {
            close(wakeFd);
            return false;
        }
        watcher.wakeFd = wakeFd;
    }
    if (!watcher.handlers.emplace(fd, std::move(onReadable)).second) return false;
    Wake(watcher);
    return true;
}

void StopWatching(int fd) {
    auto& watcher = TheWatcher();
    std::unique_lock guard(watcher.lock);
    if (watcher.handlers.erase(fd) == 0) return;
    Wake(watcher);
    if (std::this_thread::get_id() == watcher.thread) return;
    watcher.handlerDone.wait(guard, [&] { return watcher.runningFd != fd; });
}

}  // namespace platform
