// The hold runs on a window timer: each tick draws how far the Quit button
// has filled, and the last one sends the Quit command as the button would.
#include "app/grown_up_lock.h"

#include <algorithm>

#include "app/grown_up_settings.h"
#include "app/shell_state.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "screen/control_tables.h"

namespace {

constexpr UINT_PTR kQuitHoldTimer = 0x5148;  // "QH"
constexpr UINT kFrameMs = 40;
// The gauge along the foot of the button.
constexpr int kGaugeInset = 8;
constexpr int kGaugeHeight = 8;
constexpr int kGaugeBottomGap = 4;
constexpr COLORREF kGaugeInk = RGB(0x33, 0x26, 0x4D);
constexpr COLORREF kGaugeFull = RGB(0xFF, 0xD2, 0x3F);
constexpr COLORREF kGaugeEmpty = RGB(0xFF, 0xFF, 0xFF);

// Who began the hold: one started by Q ends with Q's release, one started by the mouse with the
// button's, so neither release ends the other's hold.
enum class Holder { Nobody, Key, Button };

struct Hold {
    Holder holder = Holder::Nobody;
    DWORD startMs = 0;
    // Outlives the hold: the last tick sets it after Stop, and TakeQuitPermission uses it up.
    bool permitted = false;
};
Hold hold;

HWND QuitButton() {
    const ButtonRow* row = FindMainButton(ID_QUIT);
    return row && IsWindow(row->window) ? row->window : nullptr;
}

// Paints a one-pixel frame and fills the inside from the left. In a button 116 wide the frame runs
// from 8 to 107; a share of 0.5 gives 9 + 49 = 58, so columns 9 to 57 are full.
void DrawGauge(HWND button, double share) {
    if (!button) return;
    RECT r;
    GetClientRect(button, &r);
    const int left = kGaugeInset, right = r.right - kGaugeInset;
    const int bottom = r.bottom - kGaugeBottomGap, top = bottom - kGaugeHeight;
    const int filled = left + 1 + static_cast<int>(share * (right - left - 2));
    HDC dc = GetDC(button);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const bool edge = y == top || y == bottom - 1 || x == left || x == right - 1;
            SetPixel(dc, x, y, edge ? kGaugeInk : x < filled ? kGaugeFull : kGaugeEmpty);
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

void Begin(HWND window, Holder holder) {
    // Whichever of key and button starts first owns the hold; the other cannot restart its clock.
    if (hold.holder != Holder::Nobody) return;
    hold.holder = holder;
    hold.startMs = timeGetTime();
    SetTimer(window, kQuitHoldTimer, kFrameMs, nullptr);
    DrawGauge(QuitButton(), 0.0);
}

// With letGo the button is released and drawn with its own picture again;
// without, it has already let go and redrawn itself.
void Stop(HWND window, bool letGo) {
    const Holder holder = hold.holder;
    // Cleared before the button is touched, so a redraw caused below finds no hold to stop or
    // draw; the old holder is kept for the capture test.
    hold.holder = Holder::Nobody;
    KillTimer(window, kQuitHoldTimer);
    HWND button = QuitButton();
    if (!letGo || !button) return;
    if (holder == Holder::Button && GetCapture() == button) ReleaseCapture();
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    InvalidateRect(button, nullptr, FALSE);
}

}  // namespace

void StartLock(HWND window) {
    if (CurrentSettings().lock) GrabKeyboard(window, TRUE);
}

void EndLock(HWND window) {
    if (hold.holder != Holder::Nobody) Stop(window, true);
    if (CurrentSettings().lock) GrabKeyboard(window, FALSE);
}

bool QuitNeedsHolding() { return CurrentSettings().lock; }

void OnQuitKey(HWND window, bool down) {
    if (!QuitNeedsHolding() || ScreenState != Coloring || endingScreenUp) return;
    if (down) {
        if (hold.holder != Holder::Nobody) return;  // the key repeating
        if (HWND button = QuitButton()) SendMessageA(button, BM_SETSTATE, TRUE, 0);
        Begin(window, Holder::Key);
    } else if (hold.holder == Holder::Key) {
        Stop(window, true);
    }
}

void OnQuitButtonDrawn(HWND window, const DRAWITEMSTRUCT* item) {
    if (!QuitNeedsHolding() || !item || static_cast<int>(item->CtlID) != ID_QUIT) return;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    // The capture test tells a mouse press from the pressed state OnQuitKey sets. A redraw during
    // a hold paints over the gauge, so the last branch draws it again at its present share.
    if (pressed && hold.holder == Holder::Nobody && GetCapture() == item->hwndItem) Begin(window, Holder::Button);
    else if (!pressed && hold.holder == Holder::Button) Stop(window, false);
    else if (pressed && hold.holder != Holder::Nobody) DrawGauge(item->hwndItem, Share());
}

void CancelQuitHold(HWND window) {
    if (hold.holder != Holder::Nobody) Stop(window, true);
}

bool OnQuitHoldTimer(HWND window, UINT_PTR id) {
    if (id != kQuitHoldTimer) return false;
    // KillTimer leaves ticks already queued, so one can arrive after the hold has ended.
    if (hold.holder == Holder::Nobody) {
        KillTimer(window, kQuitHoldTimer);
        return true;
    }
    const double share = Share();
    DrawGauge(QuitButton(), share);
    if (share < 1.0) return true;
    Stop(window, true);
    // Set before the command is posted, so the permission is there when the command is handled.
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
