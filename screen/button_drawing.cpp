// Drawing each control in each state: command buttons pressed or released,
// tabs and swatches selected (or focused) or not.
#include "screen/button_drawing.h"

#include "screen/control_ids.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "screen/colour_picker.h"
#include "screen/control_bitmaps.h"

namespace {

struct BitmapPart {
    HBITMAP bitmap;
    POINT source;
};

// Which bitmap shows the control, and where in it its look starts; a null
// bitmap for an id that is none of the coloring screen's controls.
BitmapPart LookOf(const DRAWITEMSTRUCT& record) {
    const int id = static_cast<int>(record.CtlID);
    const bool selected = (record.itemState & ODS_SELECTED) != 0;
    const bool focused = (record.itemState & ODS_FOCUS) != 0;
    const LONG width = record.rcItem.right;
    const LONG height = record.rcItem.bottom;
    if (id >= ID_QUIT && id < ID_QUIT + kCommandBitmapCount) {
        HBITMAP* looks = selected ? buttonDownBitmaps : buttonUpBitmaps;
        return {looks[id - ID_QUIT], {0, 0}};
    }
    if (id >= ID_GROUP_FIRST && id < ID_GROUP_FIRST + kGroupCount) {
        // The selected look is the lower half.
        bool showSelected = id == currentGroup || focused;
        return {groupBitmaps[id - ID_GROUP_FIRST], {0, showSelected ? height : 0}};
    }
    if (id >= ID_SWATCH_FIRST && id < ID_SWATCH_FIRST + kSwatchCount) {
        // The selected look is the right half.
        bool showSelected = id == currentSwatch || focused;
        return {swatchBitmaps[groupBase + id - ID_SWATCH_FIRST], {showSelected ? width : 0, 0}};
    }
    return {nullptr, {0, 0}};
}

// Copies part of a bitmap to the control's DC through a memory DC.
void CopyBitmap(HDC target, const RECT& destination, HBITMAP bitmap, POINT source) {
    HDC memory = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(target, destination.left, destination.top, destination.right - destination.left,
           destination.bottom - destination.top, memory, source.x, source.y, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

}  // namespace

LRESULT DrawButtonItem(const DRAWITEMSTRUCT* record) {
    if (static_cast<int>(record->CtlID) == ID_OK) return DrawBitmapButton(record, "OKButtonDown", "OKButtonUp");
    BitmapPart look = LookOf(*record);
    // A control made before its bitmaps are loaded draws nothing yet.
    if (!look.bitmap) return 0;
    // The item rectangle starts at (0, 0): its corner is the control's size.
    const RECT& item = record->rcItem;
    CopyBitmap(record->hDC, RECT{item.left, item.top, item.left + item.right, item.top + item.bottom}, look.bitmap,
               look.source);
    return 1;
}

LRESULT DrawBitmapButton(const DRAWITEMSTRUCT* record, LPCSTR pressedName, LPCSTR releasedName) {
    LPCSTR name = (record->itemState & ODS_SELECTED) ? pressedName : releasedName;
    HBITMAP bitmap = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    if (!bitmap) return 0;
    BITMAP size{};
    GetObjectA(bitmap, sizeof(size), &size);
    CopyBitmap(record->hDC, RECT{0, 0, size.bmWidth, size.bmHeight}, bitmap, POINT{0, 0});
    DeleteObject(bitmap);
    return 0;
}
