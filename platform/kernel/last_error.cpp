// The calling thread's last error code.
#include "platform/kernel/kernel.h"

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

void SetLastError(DWORD code) { lastError = code; }

DWORD GetLastError() { return lastError; }
