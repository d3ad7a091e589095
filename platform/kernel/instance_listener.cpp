// StartInstanceListener and StopInstanceListener: the first copy answers the
// show requests of later copies of the same user.
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/kernel/instance_protocol.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/outside_watch.h"

namespace platform {

namespace {

// A peer that has not finished its request by then is dropped, so a stalled
// or hostile client cannot hold the listener.
constexpr auto kRequestTimeout = std::chrono::milliseconds(500);

// Answers on the program's watching thread.
class InstanceListener {
public:
    InstanceListener(int listenFd, int wakeFd, std::string path, InstanceShowHandler onShow)
        : m_listenFd(listenFd), m_wakeFd(wakeFd), m_path(std::move(path)), m_onShow(onShow) {}

    bool Start() {
        return WatchReadable(m_listenFd, [this] { Answer(); });
    }

    ~InstanceListener() {
        const uint64_t one = 1;
        // An eventfd write of 1 cannot fail short of overflow: a request
        // being read gives up.
        (void)!write(m_wakeFd, &one, sizeof one);
        StopWatching(m_listenFd);
        close(m_listenFd);
        close(m_wakeFd);
        unlink(m_path.c_str());
    }

private:
    void Answer() {
        const int peer = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) return;
        std::string token;
        const bool valid = IsSameUser(peer) && ReadRequest(peer, token);
        close(peer);
        if (valid) m_onShow(token);
    }

    static bool IsSameUser(int peer) {
        ucred credentials;
        socklen_t length = sizeof credentials;
        return getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
               credentials.uid == geteuid();
    }

    // Reads until the peer ends its side; false for a late, oversized or
    // malformed request, or when the listener is being stopped.
    bool ReadRequest(int peer, std::string& token) {
        const auto deadline = std::chrono::steady_clock::now() + kRequestTimeout;
        char request[kLargestShowRequest + 1];
        size_t length = 0;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd waits[2] = {{peer, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
            if (poll(waits, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
            if (waits[1].revents != 0) return false;
            if (waits[0].revents == 0) continue;
            const ssize_t got = read(peer, request + length, sizeof request - length);
            if (got == 0) return ParseShowRequest(std::string(request, length), token);
            if (got < 0) {
                if (errno == EAGAIN || errno == EINTR) continue;
                return false;
            }
            length += static_cast<size_t>(got);
            if (length > kLargestShowRequest) return false;
        }
    }

    const int m_listenFd;
    const int m_wakeFd;
    const std::string m_path;
    const InstanceShowHandler m_onShow;
};

// Never destroyed: the program's own static objects stop the listener at
// exit, after this file's statics would otherwise be gone.
struct ListenerSlot {
    std::mutex mutex;
    std::unique_ptr<InstanceListener> running;
};
ListenerSlot& Slot() {
    static auto* slot = new ListenerSlot;
    return *slot;
}

// A bound, listening socket at path, or -1.
int ListenAt(const std::string& path) {
    sockaddr_un address;
    if (!MakeSocketAddress(path, address)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // Only the lock holder gets here, so a socket already there was left by a
    // copy that died.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool StartInstanceListener(const std::string& name, InstanceShowHandler onShow) {
    std::lock_guard<std::mutex> lock(Slot().mutex);
    if (Slot().running != nullptr || onShow == nullptr) return false;
    const std::string path = InstanceFilePath(name, ".sock");
    if (path.empty()) return false;
    const int listenFd = ListenAt(path);
    if (listenFd < 0) return false;
    const int wakeFd = eventfd(0, EFD_CLOEXEC);
    if (wakeFd < 0) {
        close(listenFd);
        unlink(path.c_str());
        return false;
    }
    auto listener = std::make_unique<InstanceListener>(listenFd, wakeFd, path, onShow);
    if (!listener->Start()) return false;
    Slot().running = std::move(listener);
    return true;
}

void StopInstanceListener() {
    std::unique_ptr<InstanceListener> stopping;
    {
        std::lock_guard<std::mutex> lock(Slot().mutex);
        stopping = std::move(Slot().running);
    }
    // Destroyed here, outside the lock: the thread is woken, joined and the
    // socket removed.
}

}  // namespace platform
