// Turns a POSIX errno into the error code that the program's calls report.
#include "platform/kernel/errno_mapping.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {

namespace {

// ENOENT stands for a missing file and for a missing folder on its way;
// callers hear which of the two it was.
bool ParentFolderExists(const char* path) {
    struct stat info;
    return stat(FolderOf(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string FolderOf(const char* path) {
    const std::string text(path);
    const size_t slash = text.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : text.substr(0, slash);
}

DWORD ErrorFromErrno(int error, DWORD unexpected) {
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENXIO: return ERROR_BAD_FILE_TYPE;  // a FIFO opened to write with no reader
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOTSUP: return ERROR_NOT_SUPPORTED;
    case ELOOP: return ERROR_CANT_RESOLVE_FILENAME;  // O_NOFOLLOW met a link
    default: return unexpected;
    }
}

void SetLastErrorFromErrno(int error, const char* path) {
    if (error == ENOENT && path != nullptr && !ParentFolderExists(path)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return;
    }
    SetLastError(ErrorFromErrno(error));
}

}  // namespace platform
