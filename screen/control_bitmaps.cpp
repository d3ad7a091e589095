// The control bitmaps and their deletion.
#include "screen/control_bitmaps.h"

// Holds the loaded control bitmaps in four arrays that start out null, and empties them all
// together.
HBITMAP buttonUpBitmaps[kCommandBitmapCount];
HBITMAP buttonDownBitmaps[kCommandBitmapCount];
HBITMAP groupBitmaps[kGroupCount];
HBITMAP swatchBitmaps[kSwatchBitmapCount];

namespace {

template <size_t N>
void DeleteAll(HBITMAP (&bitmaps)[N]) {
    for (HBITMAP& bitmap : bitmaps) {
        if (bitmap) DeleteObject(bitmap);
        // A null entry makes a repeated call harmless, and DrawButtonItem draws nothing for it.
        bitmap = nullptr;
    }
}

}  // namespace

void DeleteControlBitmaps() {
    DeleteAll(buttonUpBitmaps);
    DeleteAll(buttonDownBitmaps);
    DeleteAll(swatchBitmaps);
    DeleteAll(groupBitmaps);

}
