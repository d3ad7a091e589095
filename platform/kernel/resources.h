// The program file's resources: bitmaps, sounds, cursors, icons and strings,
// found by type and by name or id in the resource pack embedded in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/types.h"

// Resource types; "WAVE" is a type found by its name.
#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)

constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

struct ResourceRecord;
using HRSRC = const ResourceRecord*;

namespace platform {

// The type under which each language's compiled catalogue is stored, named by
// the language's code.
inline constexpr const char* kMessagesType = "MESSAGES";

struct ResourcePack {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Makes `pack` the program file's resources (the entry point does this
// before WinMain; tests may install a pack of their own). An entry whose
// name, type or data lies outside the pack is left out; a pack whose header
// is wrong gives no resources at all. Returns how many entries can be found.
// The bytes must outlive every handle and pointer handed out from them.
size_t InstallModuleResources(const ResourcePack& pack);

// A resource's bytes for one use: in place when the pack holds them as they
// are, else unpacked into `scratch`, so that loading a bitmap keeps no copy.
// Null for a handle that is not a resource or bytes that do not unpack.
const uint8_t* ResourceData(HRSRC resource, std::vector<uint8_t>& scratch);
// A copy of the runs of pixels that a bitmap is stored as; false for a
// resource stored as it is.
bool StoredAsRuns(HRSRC resource, std::vector<uint8_t>& runs);

}  // namespace platform

// `module` is null or GetModuleHandleA(nullptr). Names compare without
// regard to case; MAKEINTRESOURCEA gives an integer id or type. Null with
// ERROR_RESOURCE_TYPE_NOT_FOUND or ERROR_RESOURCE_NAME_NOT_FOUND when absent.
// With a language chosen (platform::UseLanguage), a resource named by a text
// is found in that language's variant, "<name>.<code>", where the pack has one.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// The resource's handle; LockResource gives a read-only pointer to its bytes,
// which stay valid for the whole run. Null for a handle that is not one.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string `id` into buffer (at most size - 1 characters and a zero);
// returns the characters copied, 0 when there is no such string.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
