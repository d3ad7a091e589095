// Paths as the program writes them, with '\' between folders, turned into
// paths this system takes.
#include "platform/kernel/native_path.h"

#include <algorithm>

namespace platform {

std::string NativePath(const char* path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace platform
