// FormatMessageA and LocalFree: the text for each error code the layer produces.
#include <cstdlib>
#include <cstring>

#include "platform/kernel/kernel.h"

namespace {

// Gives each known error code a fixed English text and hands callers a heap copy of it. A lookup
// walks the constant table from the message number to its text, and the copy then belongs to the
// caller until LocalFree releases it. A failed call returns 0 and leaves the reason in the last
// error.
struct ErrorText {
    DWORD code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
    {ERROR_FILE_NOT_FOUND, "The file could not be found.\r\n"},
    {ERROR_PATH_NOT_FOUND, "The folder in the path could not be found.\r\n"},
    {ERROR_TOO_MANY_OPEN_FILES, "Too many files are open.\r\n"},
    {ERROR_ACCESS_DENIED, "Access to the file was denied.\r\n"},
    {ERROR_INVALID_HANDLE, "The handle is not valid.\r\n"},
    {ERROR_NOT_ENOUGH_MEMORY, "There is not enough memory for this operation.\r\n"},
    {ERROR_NOT_SAME_DEVICE, "The file cannot be moved to a different disk.\r\n"},
    {ERROR_WRITE_FAULT, "The disk could not be written.\r\n"},
    {ERROR_READ_FAULT, "The disk could not be read.\r\n"},
    {ERROR_GEN_FAILURE, "The device did not do what was asked.\r\n"},
    {ERROR_SHARING_VIOLATION, "The file is in use by another program.\r\n"},
    {ERROR_HANDLE_DISK_FULL, "The disk is full.\r\n"},
    {ERROR_NOT_SUPPORTED, "This request is not supported.\r\n"},
    {ERROR_FILE_EXISTS, "The file already exists.\r\n"},
    {ERROR_INVALID_PARAMETER, "A parameter is not valid.\r\n"},
    {ERROR_DISK_FULL, "There is not enough space on the disk.\r\n"},
    {ERROR_MOD_NOT_FOUND, "The module could not be found.\r\n"},
    {ERROR_NEGATIVE_SEEK, "The file pointer cannot be moved before the start of the file.\r\n"},
    {ERROR_DIR_NOT_EMPTY, "The folder is not empty.\r\n"},
    {ERROR_NOT_LOCKED, "The memory block is not locked.\r\n"},
    {ERROR_ALREADY_EXISTS, "The file cannot be made because it already exists.\r\n"},
    {ERROR_FILENAME_EXCED_RANGE, "The file name is too long.\r\n"},
    {ERROR_BAD_FILE_TYPE, "It is not a regular file.\r\n"},
    {ERROR_FILE_TOO_LARGE, "The file is too large.\r\n"},
    {ERROR_MR_MID_NOT_FOUND, "There is no text for this message number.\r\n"},
    {ERROR_CANT_RESOLVE_FILENAME, "The name is a symbolic link, which is not written through.\r\n"},
};

const char* TextFor(DWORD code) {
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.code == code) return entry.text;
    }
    return nullptr;
}

}  // namespace

DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, LPSTR* buffer, DWORD,
                     void*) {
    // Both flags are required together, because the text comes from the table and the buffer is
    // allocated here; a caller's own buffer or format string cannot be served. Further flag bits
    // are not checked.
    constexpr DWORD kSupported = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM;
    if (buffer == nullptr || (flags & kSupported) != kSupported) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    *buffer = nullptr;
    const char* text = TextFor(messageId);
    if (text == nullptr) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // For ERROR_HANDLE_DISK_FULL the length is 19, line ending included, so 20 bytes are allocated
    // and copied with the terminating zero, and 19 is returned.
    const size_t length = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    std::memcpy(copy, text, length + 1);
    *buffer = copy;
    return static_cast<DWORD>(length);
}

// Only FormatMessageA's buffers come here, and they come from malloc.
void* LocalFree(void* memory) {
    // A null pointer, as a failed lookup leaves in the caller's buffer, is fine here: free ignores
    // it.
    std::free(memory);
    return nullptr;
}
