// The message is drawn straight onto the window and taken away by drawing
// the page over it again once its time is up.
#include "app/picture_message.h"

#include "app/shell_state.h"
#include "page/load_pages.h"
#include "screen/dialogs.h"

namespace {

constexpr UINT_PTR kPictureMessageTimer = 0x504D;  // "PM"
// While a dialog or a fill holds the window the page cannot be drawn; look again soon.
constexpr UINT kRetryMs = 100;

const char* shownPicture = nullptr;

void Draw(HDC dc, const char* picture) {
    PaintBitmapBackground(dc, picture, (kDrawingArea.left + kDrawingArea.right - kPictureMessageWidth) / 2,
                          (kDrawingArea.top + kDrawingArea.bottom - kPictureMessageHeight) / 2);
}

}  // namespace

void ShowPictureMessage(HWND window, const char* picture) {
    shownPicture = picture;
    HDC dc = GetDC(window);
    Draw(dc, shownPicture);
    ReleaseDC(window, dc);
    SetTimer(window, kPictureMessageTimer, kPictureMessageMs, nullptr);
}

void DrawPictureMessage(HDC dc) {
    if (shownPicture) Draw(dc, shownPicture);
}

const char* ShownPictureMessage() { return shownPicture; }

bool OnPictureMessageTimer(HWND window, UINT_PTR id) {
    if (id != kPictureMessageTimer) return false;
    if (!IsWindowEnabled(window) || endingScreenUp) {
        SetTimer(window, kPictureMessageTimer, kRetryMs, nullptr);
        return true;
    }
    KillTimer(window, kPictureMessageTimer);
    shownPicture = nullptr;
    // Without a page to draw over it, the whole screen is painted again.
    if (!GetLoadPages().RedrawPicDib(window)) InvalidateRect(window, nullptr, FALSE);
    return true;
}

void ResetPictureMessage() { shownPicture = nullptr; }
