// The real screen's cursors: system cursors, and the program's own drawn at
// the scale of the picture.
#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/display/backends/sdl/x11_watch.h"
#include "platform/display/cursor_image.h"

namespace platform::sdl {

namespace {

// What SDL made of a shape, and at which scale.
struct MadeCursor {
    SDL_Cursor* cursor = nullptr;
    double scale = 0;
};

SDL_Cursor* MakeCursor(const CursorShape& shape, double scale) {
    // System cursors take no scale; only the program's own shapes are drawn to it.
    if (shape.kind == CursorShape::Kind::Arrow) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (shape.kind == CursorShape::Kind::Wait) return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    CursorImage image = ScaledCursorImage(shape, scale);
    // The surface borrows the image's pixels, so the image has to outlive it; rows are width * 4
    // bytes apart.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.argb.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

SDL_Cursor* SdlScreen::CursorFor(CursorShape* shape) {
    const double scale = m_scaler ? m_scaler->Scale() : 1.0;
    auto* made = static_cast<MadeCursor*>(shape->backendData);
    // The record is made on first use, hangs on the shape and lives until ForgetCursor deletes it.
    if (!made) shape->backendData = made = new MadeCursor;
    // Made at 1.5 and asked for at 2.0, the cursor is drawn anew; at 1.5 again it is reused.
    if (made->cursor && made->scale == scale) return made->cursor;
    SDL_Cursor* old = made->cursor;
    made->cursor = MakeCursor(*shape, scale);
    made->scale = scale;
    // The new cursor is set before the old one is freed, since SDL goes back to its default cursor
    // when the current one is freed.
    if (made->cursor) SDL_SetCursor(made->cursor);
    if (old) SDL_FreeCursor(old);
    return made->cursor;
}

void SdlScreen::SetCursor(CursorShape* shape) {
    m_cursor = shape;
    if (NoteGone()) return;
    if (!shape) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    if (SDL_Cursor* cursor = CursorFor(shape)) SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlScreen::ForgetCursor(CursorShape* shape) {
    if (m_cursor == shape) m_cursor = nullptr;
    auto* made = static_cast<MadeCursor*>(shape->backendData);
    shape->backendData = nullptr;
    if (!made) return;
    // Without the X connection the SDL cursor is left alone, but our own record is still deleted.
    if (made->cursor && !(m_onX11 && X11DisplayLost())) SDL_FreeCursor(made->cursor);
    delete made;
}

}  // namespace platform::sdl
