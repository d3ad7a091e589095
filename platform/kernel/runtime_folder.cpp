// PrivateRuntimeFolder: the per-user folder where the instance lock and socket live.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/kernel/kernel.h"

namespace platform {

namespace {

// Another user must not be able to plant or read our lock and socket: only a
// real folder (not a symlink) of ours that nobody else can enter will do.
bool IsPrivateFolder(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 07777) == 0700;
}

}  // namespace

std::string PrivateRuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        std::string folder(runtime);
        // lstat would follow a symlink named with a trailing slash.
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        if (IsPrivateFolder(folder)) return folder;
    }
    const std::string fallback = "/tmp/tintwell17-" + std::to_string(geteuid());
    // The umask may have narrowed the mode of a folder we just made.
    if (mkdir(fallback.c_str(), 0700) == 0) chmod(fallback.c_str(), 0700);
    return IsPrivateFolder(fallback) ? fallback : std::string();
}

}  // namespace platform
