// LoadStringA over the string table the program file carries.
#include <algorithm>
#include <cstring>

#include "platform/kernel/resources.h"

namespace platform {

namespace {
ResourceTable installed;
}

void InstallModuleResources(const ResourceTable& table) { installed = table; }

}  // namespace platform

int LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    for (size_t i = 0; i < platform::installed.stringCount; ++i) {
        const auto& s = platform::installed.strings[i];
        if (s.id != id) continue;
        size_t n = std::min(std::strlen(s.text), static_cast<size_t>(size - 1));
        std::memcpy(buffer, s.text, n);
        buffer[n] = '\0';
        return static_cast<int>(n);
    }
    return 0;
}
