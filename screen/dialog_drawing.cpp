// What both dialogs draw with: a bitmap for the background and transparent
// control colours.
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "screen/dialogs.h"

// Paints a dialog's background from a bitmap resource that is loaded for each call and deleted
// afterwards, and sets a control's text colours, handing back the shared brush.
HGDIOBJ nullBrush = nullptr;

LRESULT PaintBitmapBackground(HDC dc, LPCSTR name, int x, int y) {
    HBITMAP bitmap = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    BITMAP info{};
    if (bitmap && GetObjectA(bitmap, sizeof(info), &info)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ before = SelectObject(memory, bitmap);
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
        // The bitmap must leave the memory DC before DeleteObject, which fails on one still
        // selected.
        SelectObject(memory, before);
        DeleteDC(memory);
    }
    DeleteObject(bitmap);
    return 1;
}

HGDIOBJ TransparentControlColours(HDC dc) {
    // Text is drawn without filling its cells, so the background bitmap shows between the letters.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    return nullBrush;
}
