// Turns a POSIX errno into the error code that the program's calls report.
#pragma once

#include <string>

#include "platform/kernel/kernel.h"

namespace platform {

// `unexpected` is the code for errnos that have no closer meaning, so a read
// can say ERROR_READ_FAULT and a write ERROR_WRITE_FAULT.
DWORD ErrorFromErrno(int error, DWORD unexpected = ERROR_GEN_FAILURE);

// Sets the last error from errno; for ENOENT it tells a missing file from a
// missing folder on the way to `path`.
void SetLastErrorFromErrno(int error, const char* path = nullptr);

// The folder part of a path: "." when it has none.
std::string FolderOf(const char* path);

}  // namespace platform
