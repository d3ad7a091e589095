// The paint cycle: invalid areas, BeginPaint/EndPaint and window DCs.
#include "platform/gdi/device_context.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Tracks what each window has to repaint and gives out the DCs to do it with. InvalidateRect grows
// a window's invalid rectangle and passes it on to the children; BeginPaint takes that rectangle,
// clears it and returns a DC limited to it. Drawing through a window DC is reported to the
// display's dirty area, which EndPaint and ReleaseDC then ask to have presented.
HDC MakeWindowDC(HWND window, const RECT* limitClient) {
    std::vector<RECT> region = VisibleRegion(window);
    RECT screenRect = ScreenRectOf(window);
    if (limitClient) {
        // The region is in screen coordinates, so the client limit is moved there before the two
        // are intersected.
        RECT limit = Offset(*limitClient, screenRect.left, screenRect.top);
        std::vector<RECT> limited;
        for (const RECT& r : region) {
            RECT i = Intersect(r, limit);
            if (!IsEmpty(i)) limited.push_back(i);
        }
        region.swap(limited);
    }
    return gdi::CreateSurfaceDC(window, &Display().Pixels(), POINT{screenRect.left, screenRect.top},
                                std::move(region), [](const RECT& r) { Display().NoteDrawn(r); });
}

void InvalidateTree(HWND window, const RECT& client, bool erase) {
    RECT full{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    RECT r = Intersect(client, full);
    if (IsEmpty(r)) return;
    // One rectangle holds everything: (0,0,10,10) joined with (50,50,60,60) becomes (0,0,60,60),
    // including the area between.
    window->invalid = Union(window->invalid, r);
    // A request to erase stays until the next paint, even if a later call asks for none.
    window->eraseNeeded = window->eraseNeeded || erase;
    if (window->style & WS_CLIPCHILDREN) return;
    // Drawing on the parent covers its children, so they paint again after it.
    for (Window* child : window->children) {
        // Into the child's coordinates: for a child at (20,30), the area (0,0,50,50) becomes
        // (-20,-30,30,20), which the call then clips to the child.
        RECT local = Offset(r, -child->rect.left, -child->rect.top);
        InvalidateTree(child, local, erase);
    }
}

}  // namespace

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) {
        // Each top-level window reads the rectangle in its own client coordinates.
        for (Window* w : Tree().TopLevel()) InvalidateRect(w, rect, erase);
        return TRUE;
    }
    if (!IsLive(window)) return FALSE;
    RECT all{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    InvalidateTree(window, rect ? *rect : all, erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
    if (!IsLive(window)) return FALSE;
    if (!rect) {
        window->invalid = RECT{};
        window->eraseNeeded = false;
        return TRUE;
    }
    // The invalid area is kept as one rectangle: validating part of it
    // clears it only when the part covers it.
    RECT& inv = window->invalid;
    // With (0,0,60,60) invalid, validating (0,0,60,30) changes nothing; the whole area is still
    // painted.
    if (rect->left <= inv.left && rect->top <= inv.top && rect->right >= inv.right && rect->bottom >= inv.bottom)
        inv = RECT{};
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    if (!IsLive(window)) return FALSE;
    // The paint goes straight to the window, ahead of anything queued.
    if (IsWindowVisible(window) && !IsEmpty(window->invalid)) Dispatch(window, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
    if (!IsLive(window) || !ps) return nullptr;
    RECT area = window->invalid;
    bool erase = window->eraseNeeded;
    // Cleared before any handler runs, so an area invalidated during the erase is kept for the
    // next paint.
    window->invalid = RECT{};
    window->eraseNeeded = false;
    HDC dc = MakeWindowDC(window, &area);
    // fErase is TRUE when the handler returned 0, which leaves the background to the painter.
    if (erase) ps->fErase = Dispatch(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    else ps->fErase = FALSE;
    ps->hdc = dc;
    ps->rcPaint = area;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (!ps || !ps->hdc) return FALSE;
    gdi::DestroySurfaceDC(ps->hdc);
    Display().Present(false);
    return TRUE;
}

HDC GetDC(HWND window) {
    if (!IsLive(window)) return nullptr;
    return MakeWindowDC(window, nullptr);
}

int ReleaseDC(HWND, HDC dc) {
    // Other kinds of DC are left alone and give 0.
    if (!dc || dc->kind != DeviceContext::Kind::Window) return 0;
    gdi::DestroySurfaceDC(dc);
    Display().Present(false);
    return 1;
}
