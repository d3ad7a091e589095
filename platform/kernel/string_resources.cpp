// LoadStringA over the string entries of the program file's resources.
#include <algorithm>
#include <cstring>

#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    if (id == 0 || id > 0xFFFF) return 0;
    HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(id), RT_STRING);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(instance, resource)));
    if (!text) return 0;
    size_t n = std::min(static_cast<size_t>(SizeofResource(instance, resource)), static_cast<size_t>(size - 1));
    // A cut never splits a UTF-8 character.
    if (n < SizeofResource(instance, resource)) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
