// The program's resources as the module carries them: the string table for
// now; the pictures, sounds, cursor and icon join it with the resource pack.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

namespace platform {

struct StringResource {
    UINT id;
    const char* text;
};

struct ResourceTable {
    const StringResource* strings = nullptr;
    size_t stringCount = 0;
};

// The program file's resources; its entry point installs them before WinMain.
void InstallModuleResources(const ResourceTable& table);

}  // namespace platform

// Copies string `id` into buffer (at most size - 1 characters and a zero);
// returns the characters copied, 0 when there is no such string.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
