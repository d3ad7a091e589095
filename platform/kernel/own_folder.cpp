// WriteFileInOwnFolder: openat, write and renameat, all relative to one folder descriptor.
#include "platform/kernel/own_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/kernel/errno_mapping.h"
#include "platform/kernel/kernel.h"

namespace platform {

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

DWORD WriteFileInOwnFolder(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        // With O_DIRECTORY a link reports ENOTDIR, as a file would.
        struct stat info {};
        if (errno == ENOTDIR && lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return ERROR_CANT_RESOLVE_FILENAME;
        return ErrorFromErrno(errno, ERROR_PATH_NOT_FOUND);
    }
    // Hidden, as a file viewer may be looking at the folder.
    const std::string unfinished = "." + name + ".tmp";
    DWORD error = ERROR_SUCCESS;
    if (unlinkat(dir, unfinished.c_str(), 0) != 0 && errno != ENOENT) error = ErrorFromErrno(errno, ERROR_WRITE_FAULT);
    const int fd = error != ERROR_SUCCESS ? -1
                                          : openat(dir, unfinished.c_str(),
                                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (error == ERROR_SUCCESS && fd < 0) error = ErrorFromErrno(errno, ERROR_WRITE_FAULT);
    if (fd >= 0) {
        const bool written = WriteAll(fd, bytes);
        if (!written) error = ErrorFromErrno(errno, ERROR_WRITE_FAULT);
        if (close(fd) != 0 && written) error = ErrorFromErrno(errno, ERROR_WRITE_FAULT);
        if (error == ERROR_SUCCESS && renameat(dir, unfinished.c_str(), dir, name.c_str()) != 0)
            error = ErrorFromErrno(errno, ERROR_WRITE_FAULT);
        if (error != ERROR_SUCCESS) unlinkat(dir, unfinished.c_str(), 0);
    }
    close(dir);
    return error;
}

}  // namespace platform
