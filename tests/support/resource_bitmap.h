// A bitmap of the program's resource pack copied out, so that tests compare
// the screen with it without trusting the program's own loading.
#pragma once

#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"

inline platform::Framebuffer ResourceBitmap(LPCSTR name) {
    HBITMAP bitmap = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    EXPECT_NE(bitmap, nullptr) << "no bitmap resource";
    if (!bitmap) return {};
    platform::Framebuffer copy = *platform::gdi::BitmapSurface(bitmap);
    DeleteObject(bitmap);
    return copy;
}
