// Kernel services: files, last error, clocks, sleeping, the current folder,
// global memory blocks and the single-instance lock.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win/types.h"

// Error codes the program and its tests look at.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_READ_FAULT = 30;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr DWORD ERROR_NOT_SAME_DEVICE = 17;
constexpr DWORD ERROR_GEN_FAILURE = 31;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_NOT_LOCKED = 158;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_BAD_FILE_TYPE = 222;
constexpr DWORD ERROR_FILE_TOO_LARGE = 223;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
constexpr DWORD ERROR_CANT_RESOLVE_FILENAME = 1921;

void SetLastError(DWORD code);
DWORD GetLastError();

// FormatMessageA with FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
// | FORMAT_MESSAGE_IGNORE_INSERTS is the only form the program uses: *buffer
// receives a text that LocalFree releases; the text ends with "\r\n". The
// texts are English whatever languageId says. For a code without a text it
// returns 0, *buffer is null and the last error is ERROR_MR_MID_NOT_FOUND.
constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPSTR* buffer, DWORD size, void* arguments);
void* LocalFree(void* memory);

// Files. Sharing flags are accepted for the program's sake; on this system
// they are advisory and not enforced between processes. Access must include
// GENERIC_READ or GENERIC_WRITE; reading or writing without the right fails
// with ERROR_ACCESS_DENIED. Overlapped I/O is not supported. Paths may use
// '\' between folders, as the program's own paths do. CloseHandle of a live
// handle frees it even when it returns FALSE, which then says that closing
// reported an error (data written may not have reached the file). Only
// regular files open: a FIFO, a device or a socket fails at once with
// ERROR_BAD_FILE_TYPE, a folder with ERROR_ACCESS_DENIED, and no open waits.
// An open for writing never follows a symbolic link at the name: it fails
// with ERROR_CANT_RESOLVE_FILENAME (a link on the way, in a folder's name,
// is followed as usual).
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x00000001;
constexpr DWORD FILE_SHARE_WRITE = 0x00000002;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, void* security, DWORD disposition,
                   DWORD attributes, HANDLE templateFile);
// A new, empty file opened for writing, made after whatever had the name is
// removed: for the program's own temporary names, where a stale file or a
// planted link must neither stop the save nor be written through. It fails
// with ERROR_FILE_EXISTS when something takes the name in between.
HANDLE CreateFreshFileA(LPCSTR path);
BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
// The low 32 bits of the size; the high ones in *sizeHigh, or, without it, a
// file of 4 GiB or more reads as 0xFFFFFFFF. INVALID_FILE_SIZE on failure.
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL FlushFileBuffers(HANDLE file);
BOOL CloseHandle(HANDLE handle);
BOOL DeleteFileA(LPCSTR path);
// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_NORMAL for anything
// else there; INVALID_FILE_ATTRIBUTES, with the last error, for nothing.
DWORD GetFileAttributesA(LPCSTR path);
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
// A new folder; ERROR_ALREADY_EXISTS when anything has that name already.
BOOL CreateDirectoryA(LPCSTR path, void* security);

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);

// Clocks. GetTickCount moves only at the system timer tick, every 15.625 ms;
// timeGetTime moves every millisecond. Both read platform::CurrentClock().
DWORD GetTickCount();
DWORD timeGetTime();
void Sleep(DWORD ms);

// Global memory blocks. A block is at most 1 GiB, far beyond what the program
// needs, so a size read from a damaged file fails with ERROR_NOT_ENOUGH_MEMORY
// instead of taking the machine's memory.
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);

// The program is one module: GetModuleHandleA(nullptr) is always the same
// non-null handle; any other name fails with ERROR_MOD_NOT_FOUND.
HMODULE GetModuleHandleA(LPCSTR name);

namespace platform {

// The single-instance lock: a flock on a file named after `name` in the
// user's private runtime folder, with a Unix socket beside it on which the
// first copy listens.
struct InstanceLock {
    int lockFd = -1;
    bool alreadyRunning = false;
    // Why no lock could be had where only this user can write; empty when
    // it was taken or another copy holds it.
    std::string unsafe;
};

// Takes the lock. When another copy holds it, alreadyRunning is true; when
// it cannot be had safely, unsafe says why.
InstanceLock AcquireInstanceLock(const std::string& name);
void ReleaseInstanceLock(InstanceLock& lock);

// The second copy: asks the running copy to bring its window forward, passing
// on this process's desktop activation token. Returns true when the request
// was delivered.
bool AskRunningInstanceToShow(const std::string& name);

// The first copy: listens for requests of the same user and calls onShow on a
// listener thread with the activation token (possibly empty) of each valid one.
// Returns false when the socket cannot be made. StopInstanceListener ends it.
using InstanceShowHandler = void (*)(const std::string& activationToken);
bool StartInstanceListener(const std::string& name, InstanceShowHandler onShow);
void StopInstanceListener();

// The folder where the lock and socket live, one that only this user may
// write: $XDG_RUNTIME_DIR when it is a folder of this user's with mode 0700;
// else the program's data folder (${XDG_DATA_HOME:-$HOME/.local/share}/
// tintwell17) when it is there, this user's, and not writable by others;
// else /tmp/tintwell17-<uid>, made with mode 0700 or found so. Empty, with
// whyNone told what was tried, when none of them will do.
std::string PrivateRuntimeFolder(std::string* whyNone = nullptr);

}  // namespace platform
