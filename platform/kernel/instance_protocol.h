// What two copies of the program share: where the lock and the socket live,
// and the one request that the second copy may send the first.
#pragma once

#include <sys/un.h>

#include <cstddef>
#include <string>

namespace platform {

// "<private folder>/<name><extension>"; empty when there is no private folder
// (whyNone says why) or the name could leave it.
std::string InstanceFilePath(const std::string& name, const char* extension, std::string* whyNone = nullptr);

// False when the path does not fit in a socket address.
bool MakeSocketAddress(const std::string& path, sockaddr_un& address);

// The request is "SHOW", then optionally the activation token and "\n"; the
// sender then ends its side of the connection.
constexpr size_t kLargestActivationToken = 255;
constexpr size_t kLargestShowRequest = 4 + kLargestActivationToken + 1;

// 1 to 255 printable ASCII bytes.
bool IsValidActivationToken(const std::string& token);
std::string MakeShowRequest(const std::string& token);
// True for a well-formed request; token receives its token, possibly empty.
bool ParseShowRequest(const std::string& request, std::string& token);

}  // namespace platform
