// The shell's frame and title bitmaps loaded from the installed resources, as
// the main window loads them, for drawing a screen without the whole program.
#pragma once

#include "app/shell_state.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"

inline HBITMAP LoadBitmapByName(const char* name) {
    return LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
}

inline void LoadFrameBitmaps() {
    hbmTopBottomBorder = LoadBitmapByName("TopBottomBorder");
    hbmLeftRightBorder = LoadBitmapByName("LeftRightBorder");
    hbmTitles = LoadBitmapByName("Titles");
    hbmBlankTitles = LoadBitmapByName("BlankTitles");
}

inline void DeleteFrameBitmaps() {
    for (HBITMAP* bitmap : {&hbmTopBottomBorder, &hbmLeftRightBorder, &hbmTitles, &hbmBlankTitles}) {
        DeleteObject(*bitmap);
        *bitmap = nullptr;
    }
}
