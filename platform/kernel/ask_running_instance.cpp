// AskRunningInstanceToShow: the second copy asks the first to come forward.
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/kernel/instance_protocol.h"
#include "platform/kernel/kernel.h"

namespace platform {

namespace {

// The desktop lets the first copy's window come forward only with the token
// that it gave this process.
std::string ActivationToken() {
    for (const char* variable : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && IsValidActivationToken(value)) return value;
    }
    return {};
}

bool SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        sent += static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

bool AskRunningInstanceToShow(const std::string& name) {
    sockaddr_un address;
    if (!MakeSocketAddress(InstanceFilePath(name, ".sock"), address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A first copy that has hung must not hang this one in connect or send.
    const timeval timeout = {1, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const bool sent = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      SendAll(fd, MakeShowRequest(ActivationToken())) && shutdown(fd, SHUT_WR) == 0;
    close(fd);
    return sent;
}

}  // namespace platform
