// GetCurrentDirectoryA and SetCurrentDirectoryA.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/kernel/errno_mapping.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/native_path.h"

// Both calls work on the process's one working directory, which all threads share, through getcwd
// and chdir. They return 0 or FALSE on failure, after setting the last error.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer) {
    std::string folder(256, '\0');
    while (getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            platform::SetLastErrorFromErrno(errno);
            return 0;
        }
        // ERANGE means the path did not fit, so the buffer grows to 512, 1024 and so on.
        folder.resize(folder.size() * 2);
    }
    const size_t length = std::strlen(folder.c_str());
    // Too small (or no buffer): the size needed, counting the terminating NUL.
    if (buffer == nullptr || size <= length) return static_cast<DWORD>(length + 1);
    // For "/home/a", 7 characters long, size 7 returns 8 and copies nothing, while size 8 copies 8
    // bytes and returns 7.
    std::memcpy(buffer, folder.c_str(), length + 1);
    return static_cast<DWORD>(length);
}

BOOL SetCurrentDirectoryA(LPCSTR path) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string native = platform::NativePath(path);
    if (chdir(native.c_str()) != 0) {
        platform::SetLastErrorFromErrno(errno, native.c_str());
        return FALSE;
    }
    return TRUE;
}
