// PrivateRuntimeFolder: the per-user folder where the instance lock and socket live.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/kernel/kernel.h"

namespace platform {

namespace {

std::string WithoutTrailingSlashes(std::string path) {
    // lstat would follow a symlink named with a trailing slash.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// What stands at `path`, as an opened folder would show it: a real folder
// (not a symlink) of ours. Opening it first means a name swapped between
// the look and the use is caught.
bool OwnFolder(const std::string& path, struct stat& info) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ours = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
    close(fd);
    return ours;
}

// Nobody else may enter it.
bool IsPrivateFolder(const std::string& path) {
    struct stat info;
    return OwnFolder(path, info) && (info.st_mode & 07777) == 0700;
}

// Nobody else may write into it; the user's own data folder may be readable.
bool IsOwnDataFolder(const std::string& path) {
    struct stat info;
    return OwnFolder(path, info) && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string DataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
        return WithoutTrailingSlashes(data) + "/tintwell17";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return WithoutTrailingSlashes(home) + "/.local/share/tintwell17";
    return {};
}

}  // namespace

std::string PrivateRuntimeFolder(std::string* whyNone) {
    std::string tried;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/') {
        const std::string folder = WithoutTrailingSlashes(runtime);
        if (IsPrivateFolder(folder)) return folder;
        tried = folder + " is not a folder of this user's with mode 0700";
    } else {
        tried = "XDG_RUNTIME_DIR is not set";
    }
    if (const std::string data = DataFolder(); !data.empty()) {
        if (IsOwnDataFolder(data)) return data;
        tried += ", " + data + " is not a folder of this user's that only it may write";
    } else {
        tried += ", neither XDG_DATA_HOME nor HOME is set";
    }
    const std::string fallback = "/tmp/tintwell17-" + std::to_string(geteuid());
    // The umask may have narrowed the mode of a folder we just made.
    if (mkdir(fallback.c_str(), 0700) == 0) chmod(fallback.c_str(), 0700);
    if (IsPrivateFolder(fallback)) return fallback;
    if (whyNone) *whyNone = tried + ", and " + fallback + " is taken by someone else";
    return {};
}

}  // namespace platform
