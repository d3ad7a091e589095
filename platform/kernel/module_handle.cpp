// GetModuleHandleA: the program is a single module.
#include "platform/kernel/kernel.h"

namespace {
// Only its address matters: it gives the module a handle that is never null.
char theModule;
}

HMODULE GetModuleHandleA(LPCSTR name) {
    if (name != nullptr) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(&theModule);
}
