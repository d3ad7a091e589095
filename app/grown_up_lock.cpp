// The hold runs on a window timer: each tick draws how far the Quit button
// has filled, and the last one sends the Quit command as the button would.
#include "app/grown_up_lock.h"

#include <algorithm>
#include <cmath>

#include "app/grown_up_settings.h"
#include "app/shell_state.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "screen/control_tables.h"

namespace {

constexpr UINT_PTR kQuitHoldTimer = 0x5148;  // "QH"
constexpr UINT kFrameMs = 40;
// The gauge is a small pill of its own under the label, right of the door,
// so the picture stays whole and the ends follow the button's round ends.
constexpr int kGaugeLeft = 52;
constexpr int kGaugeRightInset = 16;
constexpr int kGaugeTop = 34;
constexpr int kGaugeHeight = 8;
constexpr COLORREF kGaugeInk = RGB(0x33, 0x26, 0x4D);
constexpr COLORREF kGaugeFull = RGB(0xFF, 0xD2, 0x3F);
constexpr COLORREF kGaugeEmpty = RGB(0xFF, 0xFF, 0xFF);

// Q and the button may each hold; the hold lasts while either does, so
// neither cancels the other.
struct Hold {
    bool key = false;
    bool button = false;
    DWORD startMs = 0;
    // Outlives the hold: the last tick sets it after Stop, and TakeQuitPermission uses it up.
    bool permitted = false;

    bool Running() const { return key || button; }
};
Hold hold;

HWND QuitButton() {
    const ButtonRow* row = FindMainButton(ID_QUIT);
    return row && IsWindow(row->window) ? row->window : nullptr;
}

// How far a pixel centre lies outside a pill of radius r around the segment
// from (left + r, mid) to (right - r, mid); negative inside.
double OutsidePill(int x, int y, int left, int right, double mid, double r) {
    const double cx = std::clamp(x + 0.5, left + r, right - r);
    return std::hypot(x + 0.5 - cx, y + 0.5 - mid) - r;
}

void DrawGauge(HWND button, double share) {
    if (!button) return;
    RECT r;
    GetClientRect(button, &r);
    const int left = kGaugeLeft, right = r.right - kGaugeRightInset;
    const int top = kGaugeTop, bottom = top + kGaugeHeight;
    const double radius = kGaugeHeight / 2.0;
    const double mid = top + radius;
    // The inside runs one pixel in from the ink at either end.
    const int filled = left + 1 + static_cast<int>(share * (right - left - 2) + 0.5);
    HDC dc = GetDC(button);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double outside = OutsidePill(x, y, left, right, mid, radius);
            if (outside > 0) continue;
            SetPixel(dc, x, y, outside > -1 ? kGaugeInk : x < filled ? kGaugeFull : kGaugeEmpty);
        }
    }
    ReleaseDC(button, dc);
}

double Share() {
    // Unsigned subtraction stays right when timeGetTime wraps round to 0. Held for 500 ms, the
    // share is 500 / 2000 = 0.25.
    const DWORD held = timeGetTime() - hold.startMs;
    return std::min(1.0, static_cast<double>(held) / kQuitHoldMs);
}

void Begin(HWND window) {
    hold.startMs = timeGetTime();
    SetTimer(window, kQuitHoldTimer, kFrameMs, nullptr);
    DrawGauge(QuitButton(), 0.0);
}

// With letGo the button is released and drawn with its own picture again;
// without, it has already let go and redrawn itself.
void Stop(HWND window, bool letGo) {
    const bool buttonHeld = hold.button;
    hold.key = hold.button = false;
    KillTimer(window, kQuitHoldTimer);
    HWND button = QuitButton();
    if (!letGo || !button) return;
    if (buttonHeld && GetCapture() == button) ReleaseCapture();
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    InvalidateRect(button, nullptr, FALSE);
}

}  // namespace

void StartLock(HWND window) {
    if (CurrentSettings().lock) GrabKeyboard(window, TRUE);
}

void EndLock(HWND window) {
    if (hold.Running()) Stop(window, true);
    if (CurrentSettings().lock) GrabKeyboard(window, FALSE);
}

bool QuitNeedsHolding() { return CurrentSettings().lock; }

void OnQuitKey(HWND window, bool down) {
    if (!QuitNeedsHolding() || ScreenState != Coloring || endingScreenUp) return;
    if (down) {
        if (hold.key) return;  // the key repeating
        hold.key = true;
        if (hold.button) return;
        if (HWND button = QuitButton()) SendMessageA(button, BM_SETSTATE, TRUE, 0);
        Begin(window);
    } else if (hold.key) {
        hold.key = false;
        if (!hold.button) Stop(window, true);
    }
}

void OnQuitButtonDrawn(HWND window, const DRAWITEMSTRUCT* item) {
    if (!QuitNeedsHolding() || !item || static_cast<int>(item->CtlID) != ID_QUIT) return;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    if (pressed && !hold.button && GetCapture() == item->hwndItem) {
        hold.button = true;
        if (hold.key) DrawGauge(item->hwndItem, Share());
        else Begin(window);
    } else if (!pressed && hold.button) {
        hold.button = false;
        // Q still held: the next frame shows the button pressed again.
        if (!hold.key) Stop(window, false);
    } else if (pressed && hold.Running()) {
        DrawGauge(item->hwndItem, Share());
    }
    // A press gives the button the keys; they stay with the window, so that
    // Q is seen wherever the pointer rests.
    if (GetFocus() == item->hwndItem) SetFocus(window);
}

void CancelQuitHold(HWND window) {
    if (hold.Running()) Stop(window, true);
}

bool OnQuitHoldTimer(HWND window, UINT_PTR id) {
    if (id != kQuitHoldTimer) return false;
    if (!hold.Running()) {
        KillTimer(window, kQuitHoldTimer);
        return true;
    }
    HWND button = QuitButton();
    if (hold.key && button && !(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED))
        SendMessageA(button, BM_SETSTATE, TRUE, 0);
    const double share = Share();
    DrawGauge(button, share);
    if (share < 1.0) return true;
    Stop(window, true);
    hold.permitted = true;
    PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(ID_QUIT), 0);
    return true;
}

bool TakeQuitPermission() {
    if (!QuitNeedsHolding()) return true;
    // Reading it clears it, so one finished hold lets one Quit through.
    const bool permitted = hold.permitted;
    hold.permitted = false;
    return permitted;
}

// A timer still running is killed by its next tick, which finds no holder.
void ResetLock() { hold = Hold{}; }
