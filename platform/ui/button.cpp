// The "button" class: pressing with capture, BM_SETSTATE, WM_COMMAND on a
// release inside, owner drawing through WM_DRAWITEM, and a plain push button.
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_drawing.h"
#include "platform/gdi/text_rasterizer.h"
#include "platform/ui/built_in_classes.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Turns mouse, capture and state messages into a pushed bit and a tracking flag kept on the
// window, and draws from them. A press takes the capture and starts tracking, moves then push or
// release the button as the pointer enters or leaves, and a release inside notifies the parent.
// SetPushed redraws at once instead of waiting for WM_PAINT. Drawing either paints the plain look
// here or hands the parent a filled-in DRAWITEMSTRUCT.
bool IsOwnerDraw(HWND w) { return (w->style & BS_TYPEMASK) == BS_OWNERDRAW; }

UINT ItemState(HWND w) {
    UINT state = 0;
    if (w->buttonState & BST_PUSHED) state |= ODS_SELECTED;
    if (GetFocus() == w) state |= ODS_FOCUS;
    if (!IsEffectivelyEnabled(w)) state |= ODS_DISABLED;
    return state;
}

void DrawPlain(HWND w, HDC dc) {
    RECT r;
    GetClientRect(w, &r);
    bool pushed = (w->buttonState & BST_PUSHED) != 0;
    gdi::FillSolidRect(dc, r, pushed ? RGB(200, 214, 240) : RGB(236, 240, 250));
    gdi::FrameRect(dc, r, GetFocus() == w ? RGB(40, 80, 200) : RGB(90, 100, 130), 2);
    // Text takes half the button's height but at least 12: a height of 40 gives 20, a height of 20
    // gives 12.
    int height = (r.bottom - r.top) / 2;
    TextMask mask = CurrentTextRasterizer().Render("sans", height < 12 ? 12 : height, false, w->title);
    int x = (r.right - mask.width) / 2 + (pushed ? 1 : 0);
    int y = (r.bottom - mask.height) / 2 + (pushed ? 1 : 0);
    gdi::DrawTextMask(dc, x, y, mask, RGB(20, 24, 40));
}

void Draw(HWND w, HDC dc, UINT action) {
    if (!IsOwnerDraw(w)) {
        DrawPlain(w, dc);
        return;
    }
    HWND parent = w->parent;
    if (!IsLive(parent)) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(w->id);
    dis.itemAction = action;
    dis.itemState = ItemState(w);
    dis.hwndItem = w;
    dis.hDC = dc;
    GetClientRect(w, &dis.rcItem);
    Dispatch(parent, WM_DRAWITEM, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&dis));
}

void Redraw(HWND w, UINT action) {
    // A hidden button keeps its new state and shows it when it is next painted.
    if (!IsWindowVisible(w)) return;
    HDC dc = GetDC(w);
    Draw(w, dc, action);
    ReleaseDC(w, dc);
}

void SetPushed(HWND w, bool pushed) {
    bool was = (w->buttonState & BST_PUSHED) != 0;
    // Moves that stay on the same side of the edge end here, so dragging does not repaint each
    // time.
    if (was == pushed) return;
    if (pushed) w->buttonState |= BST_PUSHED;
    else w->buttonState &= ~BST_PUSHED;
    Redraw(w, ODA_SELECT);
}

bool PointInside(HWND w, LPARAM lParam) {
    RECT r;
    GetClientRect(w, &r);
    // Under capture the pointer can be left of or above the button, so the words are read as
    // signed: 0xFFFB is -5, not 65531.
    int x = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam)));
    int y = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam)));
    return Contains(r, x, y);
}

}  // namespace

LRESULT ButtonProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            Draw(w, dc, ODA_DRAWENTIRE);
            EndPaint(w, &ps);
            return 0;
        }
        case WM_LBUTTONDOWN:
            w->buttonTracking = true;
            SetCapture(w);
            if (GetFocus() != w) SetFocus(w);
            SetPushed(w, true);
            return 0;
        case WM_MOUSEMOVE:
            if (w->buttonTracking) SetPushed(w, PointInside(w, lParam));
            return 0;
        case WM_LBUTTONUP: {
            if (!w->buttonTracking) return 0;
            // Decided before SetPushed below clears the bit it depends on.
            bool clicked = (w->buttonState & BST_PUSHED) != 0 && PointInside(w, lParam);
            // Cleared before the capture is released, so a WM_CAPTURECHANGED that follows does not
            // take this for an interrupted press.
            w->buttonTracking = false;
            ReleaseCapture();
            SetPushed(w, false);
            // The redraw can run the parent's WM_DRAWITEM code, which may destroy either window,
            // so both are checked again.
            if (clicked && IsLive(w) && IsLive(w->parent))
                Dispatch(w->parent, WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(w->id)) | (BN_CLICKED << 16),
                         reinterpret_cast<LPARAM>(w));
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the press without a click.
            if (w->buttonTracking && reinterpret_cast<HWND>(lParam) != w) {
                w->buttonTracking = false;
                SetPushed(w, false);
            }
            return 0;
        // Changes only the look: no tracking starts and no WM_COMMAND is sent.
        case BM_SETSTATE: SetPushed(w, wParam != 0); return 0;
        case BM_GETSTATE: return static_cast<LRESULT>(w->buttonState | (GetFocus() == w ? BST_FOCUS : 0));
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Redraw(w, ODA_FOCUS); return 0;
        case WM_ENABLE: Redraw(w, ODA_DRAWENTIRE); return 0;
        default: return DefWindowProcA(w, message, wParam, lParam);
    }
}

void RegisterBuiltInClasses() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ButtonProc;
    wc.lpszClassName = "button";
    RegisterClassExA(&wc);
    RegisterMessageBoxClass();
    RegisterDialogClass();
}

}  // namespace platform::ui
