// What two copies of the program share: where the lock and the socket live,
// and the one request that the second copy may send the first.
#include "platform/kernel/instance_protocol.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace platform {

namespace {

// Builds the paths and socket addresses where copies of the program meet, and writes and parses
// the show request. The listener passes received bytes to ParseShowRequest, which hands back a
// token only after checking its form. Both directions share the same prefix, so sender and parser
// must change together.
constexpr char kShow[] = "SHOW";
constexpr size_t kShowLength = sizeof(kShow) - 1;

bool IsPrintable(char c) { return c >= 0x20 && c <= 0x7E; }

bool IsPrintableText(const std::string& text) {
    return text.size() <= kLargestActivationToken && std::all_of(text.begin(), text.end(), IsPrintable);
}

}  // namespace

std::string InstanceFilePath(const std::string& name, const char* extension, std::string* whyNone) {
    // Refusing slashes and dot names keeps the result directly inside the private folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        if (whyNone) *whyNone = "the lock's name is not a file name";
        return {};
    }
    const std::string folder = PrivateRuntimeFolder(whyNone);
    if (folder.empty()) return {};
    return folder + "/" + name + extension;
}

bool MakeSocketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    // The >= leaves room for the terminating zero copied below.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool IsValidActivationToken(const std::string& token) { return !token.empty() && IsPrintableText(token); }

std::string MakeShowRequest(const std::string& token) {
    return token.empty() ? std::string(kShow) : kShow + token + "\n";
}

bool ParseShowRequest(const std::string& request, std::string& token) {
    if (request.size() < kShowLength || request.compare(0, kShowLength, kShow) != 0) return false;
    if (request.size() == kShowLength) {
        token.clear();
        return true;
    }
    // The newline marks a token as complete, so one cut off in transit is refused.
    if (request.back() != '\n') return false;
    // For "SHOWabc" plus newline, 8 bytes, this takes 8 - 4 - 1 = 3 bytes from offset 4: "abc".
    const std::string line = request.substr(kShowLength, request.size() - kShowLength - 1);
    if (!IsPrintableText(line)) return false;
    token = line;
    return true;
}

}  // namespace platform
