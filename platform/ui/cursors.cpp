// Cursors: the system arrow and wait cursors, monochrome cursors, the cursor
// shown, and the pointer position.
#include <cstring>

#include "platform/ui/cursor_resources.h"
#include "platform/ui/input_state.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Makes cursors and keeps track of the one shown. The arrow and wait cursors are static objects
// marked as system, while CreateCursor allocates bitmap cursors that the caller gives back through
// DestroyCursor. The current cursor lives in the input state, and the screen backend, when there
// is one, is handed a pointer to the shape inside the cursor object.
CursorObject SharedCursor(CursorShape::Kind kind) {
    CursorObject cursor;
    cursor.shape.kind = kind;
    cursor.system = true;
    return cursor;
}

CursorObject* SystemCursor(CursorShape::Kind kind) {
    static CursorObject arrow = SharedCursor(CursorShape::Kind::Arrow);
    static CursorObject wait = SharedCursor(CursorShape::Kind::Wait);
    return kind == CursorShape::Kind::Wait ? &wait : &arrow;
}

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance) return LoadCursorResource(instance, name);
    if (!IS_INTRESOURCE(name)) return nullptr;
    // These names are small integers in pointer form, so comparing pointers is enough once real
    // strings have been turned away.
    if (name == IDC_ARROW) return SystemCursor(CursorShape::Kind::Arrow);
    if (name == IDC_WAIT) return SystemCursor(CursorShape::Kind::Wait);
    return nullptr;
}

HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void* andPlane,
                     const void* xorPlane) {
    // Whole-byte rows are assumed by the size computed below: 32 x 32 gives 4 * 32 = 128 bytes a
    // plane.
    if (width <= 0 || height <= 0 || width > 256 || height > 256 || width % 8 || !andPlane || !xorPlane)
        return nullptr;
    auto* cursor = new CursorObject;
    cursor->shape.kind = CursorShape::Kind::Bitmap;
    cursor->shape.width = width;
    cursor->shape.height = height;
    cursor->shape.hotX = hotX;
    cursor->shape.hotY = hotY;
    size_t bytes = static_cast<size_t>(width / 8) * static_cast<size_t>(height);
    // Both planes are copied, so the caller may free its own as soon as this returns.
    cursor->shape.andPlane.assign(static_cast<const uint8_t*>(andPlane), static_cast<const uint8_t*>(andPlane) + bytes);
    cursor->shape.xorPlane.assign(static_cast<const uint8_t*>(xorPlane), static_cast<const uint8_t*>(xorPlane) + bytes);
    return cursor;
}

BOOL DestroyCursor(HCURSOR cursor) {
    if (!cursor || cursor->system) return FALSE;
    ScreenBackend* screen = Display().Backend();
    // The backend must let go of the shape before the delete, as the shape is part of the cursor
    // and its pointer would dangle.
    if (Input().Cursor() == cursor) {
        Input().SwapCursor(nullptr);
        if (screen) screen->SetCursor(nullptr);
    }
    if (screen) screen->ForgetCursor(&cursor->shape);
    delete cursor;
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = Input().SwapCursor(cursor);
    ScreenBackend* screen = Display().Backend();
    // The backend is called only on a change; a null cursor passes a null shape.
    if (screen && old != cursor) screen->SetCursor(cursor ? &cursor->shape : nullptr);
    return old;
}

HCURSOR GetCursor() { return Input().Cursor(); }

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = Input().CursorPos();
    return TRUE;
}
