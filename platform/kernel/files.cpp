// Files: CreateFileA and the calls on its handles, CreateFreshFileA, DeleteFileA,
// GetFileAttributesA, MoveFileExA, CreateDirectoryA and DeleteOwnPlainFile.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/kernel/errno_mapping.h"
#include "platform/kernel/files_testing.h"
#include "platform/kernel/handle_registry.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/native_path.h"
#include "platform/kernel/own_files.h"

// Carries Win32-style file calls out on POSIX descriptors. CreateFileA opens a descriptor, wraps
// it in a heap object and registers that object, whose address is the handle. Calls on a handle
// ask the registry for the descriptor, so an unregistered pointer yields ERROR_INVALID_HANDLE,
// until CloseHandle unregisters and deletes the object. Calls that take a path convert it to a
// native one first, and errno from a failed system call is translated into the last error. Two
// counters record sync attempts for tests.
struct KernelObject {
    int fd = -1;
};

namespace {

std::atomic<int> fileSyncs{0};
std::atomic<int> folderSyncs{0};

platform::HandleRegistry<KernelObject>& OpenFiles() {
    static platform::HandleRegistry<KernelObject> files;
    return files;
}

// The descriptor behind a live file handle, or -1 with ERROR_INVALID_HANDLE.
int DescriptorOf(HANDLE file) {
    int fd = -1;
    if (!OpenFiles().WithLive(file, [&](KernelObject& object) { fd = object.fd; })) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return fd;
}

// No requested right must give -1 rather than 0, because O_RDONLY is itself 0 on Linux and would
// pass for a valid read-only open.
int AccessFlags(DWORD access) {
    const bool read = (access & GENERIC_READ) != 0;
    const bool write = (access & GENERIC_WRITE) != 0;
    if (read && write) return O_RDWR;
    if (write) return O_WRONLY;
    if (read) return O_RDONLY;
    return -1;
}

// Opens for CREATE_ALWAYS and OPEN_ALWAYS, which report through the last error
// whether the file was already there.
int OpenCreatingIfMissing(const char* path, int flags, bool truncateExisting, bool& existed) {
    for (;;) {
        // O_CREAT alone would not tell whether the file was new, so O_EXCL makes the creating open
        // fail with EEXIST when the name is taken. For CREATE_ALWAYS on an existing file, this
        // open fails, the second one truncates it, and existed becomes true; CreateFileA then
        // returns a valid handle together with ERROR_ALREADY_EXISTS.
        int fd = open(path, flags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST) {
            existed = false;
            return fd;
        }
        fd = open(path, flags | (truncateExisting ? O_TRUNC : 0));
        if (fd >= 0 || errno != ENOENT) {
            existed = true;
            return fd;
        }
        // Deleted between the two opens: try again.
    }
}

int OpenForDisposition(const char* path, int flags, DWORD disposition, bool& existed) {
    existed = false;
    switch (disposition) {
    case CREATE_NEW: return open(path, flags | O_CREAT | O_EXCL, 0666);
    case CREATE_ALWAYS: return OpenCreatingIfMissing(path, flags, true, existed);
    case OPEN_EXISTING: return open(path, flags);
    case OPEN_ALWAYS: return OpenCreatingIfMissing(path, flags, false, existed);
    case TRUNCATE_EXISTING: return open(path, flags | O_TRUNC);
    // Setting errno by hand lets CreateFileA treat a bad disposition like any failed open.
    default: errno = EINVAL; return -1;  // reported as ERROR_INVALID_PARAMETER
    }
}

// A rename is durable only once the folder that holds the new name is on disk.
bool SyncFolderOf(const char* path) {
    const int fd = open(platform::FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        platform::SetLastErrorFromErrno(errno, path);
        return false;
    }
    // Counted before fsync runs, so the number tells of attempts, not of successes.
    folderSyncs++;
    const bool synced = fsync(fd) == 0;
    // The error is translated before close, which could overwrite errno.
    if (!synced) SetLastError(platform::ErrorFromErrno(errno, ERROR_WRITE_FAULT));
    close(fd);
    return synced;
}

}  // namespace

platform::DiskSyncCounts platform::TakeDiskSyncCountsForTesting() {
    // Each exchange reads and resets its counter in one step, so a sync counted meanwhile lands in
    // this result or the next and is not lost. The two counters are taken one after the other, not
    // as a single snapshot.
    return DiskSyncCounts{fileSyncs.exchange(0), folderSyncs.exchange(0)};
}

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    const int accessFlags = AccessFlags(access);
    const bool truncates = disposition == TRUNCATE_EXISTING;
    if (path == nullptr || accessFlags < 0 || (truncates && accessFlags == O_RDONLY)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string native = platform::NativePath(path);
    bool existed = false;
    // A FIFO would block the open until a writer came; refused below instead.
    // A link planted where the program writes would send its bytes into
    // another file, so a write never follows one.
    const int noFollow = accessFlags == O_RDONLY ? 0 : O_NOFOLLOW;
    const int fd =
        OpenForDisposition(native.c_str(), accessFlags | O_CLOEXEC | O_NONBLOCK | noFollow, disposition, existed);
    if (fd < 0) {
        platform::SetLastErrorFromErrno(errno, native.c_str());
        return INVALID_HANDLE_VALUE;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        close(fd);
        SetLastError(folder ? ERROR_ACCESS_DENIED : ERROR_BAD_FILE_TYPE);
        return INVALID_HANDLE_VALUE;
    }
    auto* file = new KernelObject{fd};
    OpenFiles().Add(file);
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return file;
}

HANDLE CreateFreshFileA(LPCSTR path) {
    if (path != nullptr && unlink(platform::NativePath(path).c_str()) != 0 && errno != ENOENT) {
        platform::SetLastErrorFromErrno(errno, path);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, void* overlapped) {
    if (read != nullptr) *read = 0;
    if (overlapped != nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (read == nullptr || (buffer == nullptr && toRead > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int fd = DescriptorOf(file);
    if (fd < 0) return FALSE;
    auto* bytes = static_cast<char*>(buffer);
    // One read may return less than asked, so the loop goes on until the request is filled or the
    // file ends. With toRead 100 and 30 bytes left, the first pass gets 30, the second gets 0, and
    // the call returns TRUE with *read at 30. After an error, *read still holds the bytes that
    // arrived before it.
    while (*read < toRead) {
        const ssize_t got = ::read(fd, bytes + *read, toRead - *read);
        if (got == 0) break;  // end of file: a short read still succeeds
        if (got < 0) {
            if (errno == EINTR) continue;
            // A live handle without read access reports EBADF.
            SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED
                                        : platform::ErrorFromErrno(errno, ERROR_READ_FAULT));
            return FALSE;
        }
        *read += static_cast<DWORD>(got);
    }
    return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped) {
    if (written != nullptr) *written = 0;
    if (overlapped != nullptr) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    if (written == nullptr || (buffer == nullptr && toWrite > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int fd = DescriptorOf(file);
    if (fd < 0) return FALSE;
    const auto* bytes = static_cast<const char*>(buffer);
    // A partial write moves *written forward and the next pass sends the rest, so TRUE means that
    // the whole request was accepted. On failure *written tells how much went out first.
    while (*written < toWrite) {
        const ssize_t put = ::write(fd, bytes + *written, toWrite - *written);
        if (put < 0) {
            if (errno == EINTR) continue;
            // DescriptorOf has just found the handle live, so EBADF here points to a file opened
            // without GENERIC_WRITE.
            SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED
                                        : platform::ErrorFromErrno(errno, ERROR_WRITE_FAULT));
            return FALSE;
        }
        *written += static_cast<DWORD>(put);
    }
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    // Indexed by method, so the order must follow FILE_BEGIN, FILE_CURRENT, FILE_END; the range
    // check below keeps the index inside the array.
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (method > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    const int fd = DescriptorOf(file);
    if (fd < 0) return INVALID_SET_FILE_POINTER;
    // Without a high part the distance is a signed 32-bit value.
    const int64_t offset =
        distanceHigh == nullptr
            ? int64_t{distance}
            : static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(*distanceHigh)) << 32) |
                                   static_cast<uint32_t>(distance));
    // The high part changes what the same low bits mean. A distance of -1 moves back one byte when
    // distanceHigh is null, but with a high part of 0 it moves forward 4294967295 bytes; a high
    // part of -1 makes it -1 again.
    const off_t position = lseek(fd, offset, kWhence[method]);
    if (position < 0) {
        // The method is valid, so EINVAL means the result would be negative.
        SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : platform::ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    // Written only on success, so a failed seek leaves the caller's high part as it was. Position
    // 0x100000005 gives 1 here and returns 5.
    if (distanceHigh != nullptr) *distanceHigh = static_cast<LONG>(static_cast<uint64_t>(position) >> 32);
    // Callers tell a real 0xFFFFFFFF position from a failure by the last error.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    const int fd = DescriptorOf(file);
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        // With a negative fd, DescriptorOf has already set ERROR_INVALID_HANDLE, and errno would
        // have nothing to do with it.
        if (fd >= 0) SetLastError(platform::ErrorFromErrno(errno));
        return INVALID_FILE_SIZE;
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    SetLastError(ERROR_SUCCESS);
    if (sizeHigh != nullptr) {
        *sizeHigh = static_cast<DWORD>(size >> 32);
        // A size of 0x140000000 puts 1 in *sizeHigh and returns 0x40000000. The low half may equal
        // INVALID_FILE_SIZE, which is why the last error was cleared above.
        return static_cast<DWORD>(size);
    }
    return size > 0xFFFFFFFFu ? INVALID_FILE_SIZE : static_cast<DWORD>(size);
}

BOOL FlushFileBuffers(HANDLE file) {
    const int fd = DescriptorOf(file);
    if (fd < 0) return FALSE;
    // fsync itself accepts a read-only descriptor on Linux, so the missing write access has to be
    // detected from the descriptor's flags.
    if ((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    fileSyncs++;
    if (fsync(fd) != 0) {
        SetLastError(platform::ErrorFromErrno(errno, ERROR_WRITE_FAULT));
        return FALSE;
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    // Unregistering comes first: from then on lookups refuse the handle, and of two closes only
    // one gets past this line to close the descriptor and delete the object.
    if (!OpenFiles().Remove(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Linux releases the descriptor even when close reports an error, and
    // EINTR leaves nothing to retry; any other error means written data may
    // not have reached the file, so the caller must hear of it.
    const bool closed = close(handle->fd) == 0 || errno == EINTR;
    if (!closed) SetLastError(platform::ErrorFromErrno(errno, ERROR_WRITE_FAULT));
    delete handle;
    return closed ? TRUE : FALSE;
}

BOOL DeleteFileA(LPCSTR path) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string native = platform::NativePath(path);
    if (unlink(native.c_str()) != 0) {
        platform::SetLastErrorFromErrno(errno, native.c_str());
        return FALSE;
    }
    return TRUE;
}

DWORD GetFileAttributesA(LPCSTR path) {
    struct stat info {};
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string native = platform::NativePath(path);
    if (stat(native.c_str(), &info) != 0) {
        platform::SetLastErrorFromErrno(errno, native.c_str());
        return INVALID_FILE_ATTRIBUTES;
    }
    return S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

bool platform::DeleteOwnPlainFile(const std::string& path) {
    const std::string native = NativePath(path.c_str());
    struct stat info {};
    if (lstat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) return false;
    return unlink(native.c_str()) == 0;
}

BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
    constexpr DWORD kSupported = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (from == nullptr || to == nullptr || (flags & ~kSupported) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string source = platform::NativePath(from);
    const std::string target = platform::NativePath(to);
    struct stat info;
    // lstat does not follow links, so a symbolic link at the target counts as existing even when
    // it points nowhere. rename would replace the target without asking, hence the check
    // beforehand.
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && lstat(target.c_str(), &info) == 0) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    if (rename(source.c_str(), target.c_str()) != 0) {
        // Saved because the access call below may change errno.
        const int error = errno;
        // ENOENT names the source unless the target's folder is what is missing.
        if (error == ENOENT && access(platform::FolderOf(target.c_str()).c_str(), F_OK) != 0) {
            SetLastError(ERROR_PATH_NOT_FOUND);
        } else {
            platform::SetLastErrorFromErrno(error, source.c_str());
        }
        return FALSE;
    }
    // The rename has already happened by now, so FALSE from the sync does not mean that the file
    // is still under its old name.
    if ((flags & MOVEFILE_WRITE_THROUGH) != 0) return SyncFolderOf(target.c_str()) ? TRUE : FALSE;
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, void*) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string native = platform::NativePath(path);
    if (mkdir(native.c_str(), 0777) != 0) {
        // Handled apart because ErrorFromErrno would turn EEXIST into ERROR_FILE_EXISTS, the code
        // that CREATE_NEW reports for files.
        if (errno == EEXIST) {
            SetLastError(ERROR_ALREADY_EXISTS);
        } else {
            platform::SetLastErrorFromErrno(errno, native.c_str());
        }
        return FALSE;
    }
    return TRUE;
}
