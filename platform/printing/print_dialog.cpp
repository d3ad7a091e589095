// The shown print dialog: a modal dialog of the dialog manager over its
// owner, where a click chooses a printer or an orientation, Up and Down
// move through the printers, and Print or Cancel ends it.
#include "platform/printing/print_dialog.h"

#include <algorithm>
#include <string>

#include "platform/display/screen_backend.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog_drawing.h"
#include "platform/printing/print_dialog_layout.h"
#include "platform/printing/print_dialog_template.h"
#include "platform/ui/ui.h"

namespace platform::printing {

namespace {

// Lets the user pick a printer and an orientation in a modal dialog and hands the choice back only
// on Print. ShowPrintDialog keeps the state on its stack and passes its address to
// PrintDialogProc, which stores it in the window's user data at WM_INITDIALOG and finds it there
// for later messages. Clicks and keys change the state and invalidate the controls concerned,
// which are then painted from it through WM_DRAWITEM. The rows are a window onto the printer list,
// so a row's printer is its offset plus the first one shown.
struct DialogState {
    const std::vector<PrinterInfo>& printers;
    PrintChoice choice;
    PrintDialogLayout layout;
    int top = 0;  // the printer shown in the first row

    int Count() const { return static_cast<int>(printers.size()); }
    int Rows() const { return static_cast<int>(layout.rows.size()); }
};

DialogState* StateOf(HWND dialog) { return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, GWLP_USERDATA)); }

bool IsRow(const DialogState& s, int id) { return id >= kFirstPrinterRowId && id < kFirstPrinterRowId + s.Rows(); }

std::string LabelOf(const PrinterInfo& printer, int index) {
    if (!printer.description.empty()) return printer.description;
    if (!printer.name.empty()) return printer.name;
    return platform::WithValue(Translated("Printer %d"), std::to_string(index + 1));
}

std::string TitleOf(HWND control) {
    char text[64] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

void Redraw(HWND dialog, int firstId, int lastId) {
    // Takes both ends in, so callers rely on their ids being consecutive and in order. No erase is
    // asked for, as the drawing of each control fills its whole rectangle first.
    for (int id = firstId; id <= lastId; ++id)
        if (HWND control = GetDlgItem(dialog, id)) InvalidateRect(control, nullptr, FALSE);
}

void RedrawList(HWND dialog, const DialogState& s) {
    Redraw(dialog, kFirstPrinterRowId, kFirstPrinterRowId + s.Rows() - 1);
    // The scroll buttons look usable or not depending on the top row, so they change with the
    // list.
    Redraw(dialog, kScrollUpId, kScrollDownId);
}

void ScrollTo(HWND dialog, DialogState& s, int top) {
    // With 10 printers and 4 rows the top stays within 0 to 6. There must never be more rows than
    // printers, or the clamp's upper bound falls below its lower one.
    top = std::clamp(top, 0, s.Count() - s.Rows());
    if (top == s.top) return;
    s.top = top;
    RedrawList(dialog, s);
}

// Chooses a printer and scrolls just enough to keep it in view.
void ChoosePrinter(HWND dialog, DialogState& s, int printer) {
    // Up on the first printer or Down on the last stays put.
    s.choice.printer = std::clamp(printer, 0, s.Count() - 1);
    // With 4 rows and the top at 0, choosing printer 5 moves the top to 5 - 4 + 1 = 2, so that it
    // lands in the last row.
    if (s.choice.printer < s.top) ScrollTo(dialog, s, s.choice.printer);
    else if (s.choice.printer >= s.top + s.Rows()) ScrollTo(dialog, s, s.choice.printer - s.Rows() + 1);
    // Needed even when nothing scrolled, because the mark moves from one row to another.
    RedrawList(dialog, s);
}

void ChooseOrientation(HWND dialog, DialogState& s, bool landscape) {
    s.choice.landscape = landscape;
    Redraw(dialog, kPortraitId, kLandscapeId);
}

void DrawControl(const DialogState& s, const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    if (IsRow(s, id)) {
        const int printer = s.top + id - kFirstPrinterRowId;
        DrawPrinterRow(item.hDC, item.rcItem, LabelOf(s.printers[static_cast<size_t>(printer)], printer),
                       printer == s.choice.printer, pressed);
    } else if (id == kPortraitId || id == kLandscapeId) {
        const bool landscape = id == kLandscapeId;
        DrawOrientation(item.hDC, item.rcItem, TitleOf(item.hwndItem), landscape, s.choice.landscape == landscape,
                        pressed);
    } else if (id == kScrollUpId || id == kScrollDownId) {
        const bool up = id == kScrollUpId;
        // With 10 printers and 4 rows, Down goes dull at top 6. A click on a dull button still
        // arrives, and ScrollTo's clamp makes it do nothing.
        DrawScrollButton(item.hDC, item.rcItem, up, up ? s.top > 0 : s.top + s.Rows() < s.Count(), pressed);
    } else {
        DrawActionButton(item.hDC, item.rcItem, TitleOf(item.hwndItem), id == IDOK, pressed);
    }
}

bool OnCommand(HWND dialog, DialogState& s, int id) {
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return true;
    }
    if (IsRow(s, id)) ChoosePrinter(dialog, s, s.top + id - kFirstPrinterRowId);
    else if (id == kPortraitId || id == kLandscapeId) ChooseOrientation(dialog, s, id == kLandscapeId);
    else if (id == kScrollUpId) ScrollTo(dialog, s, s.top - 1);
    else if (id == kScrollDownId) ScrollTo(dialog, s, s.top + 1);
    else return false;
    // A click leaves the focus on its button; the arrow keys work on the dialog.
    SetFocus(dialog);
    return true;
}

bool OnKey(HWND dialog, DialogState& s, WPARAM key) {
    if (key == VK_UP) ChoosePrinter(dialog, s, s.choice.printer - 1);
    else if (key == VK_DOWN) ChoosePrinter(dialog, s, s.choice.printer + 1);
    else return false;
    return true;
}

void CentreOnScreen(HWND dialog) {
    RECT r{};
    GetWindowRect(dialog, &r);
    SetWindowPos(dialog, nullptr, (kScreenWidth - (r.right - r.left)) / 2, (kScreenHeight - (r.bottom - r.top)) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

intptr_t PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, GWLP_USERDATA, lParam);
        DialogState& s = *reinterpret_cast<DialogState*>(lParam);
        // Choosing what is already chosen scrolls it into view, since the top starts at 0 whatever
        // the caller's choice.
        ChoosePrinter(dialog, s, s.choice.printer);
        CentreOnScreen(dialog);
        return TRUE;
    }
    DialogState* s = StateOf(dialog);
    // Messages that come before WM_INITDIALOG find no state yet and are left to the dialog
    // manager.
    if (!s) return FALSE;
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(dialog, &ps);
            DrawDialogFace(dc, s->layout);
            EndPaint(dialog, &ps);
            return TRUE;
        }
        case WM_ERASEBKGND: return TRUE;  // the paint covers the whole face
        case WM_DRAWITEM: DrawControl(*s, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_COMMAND: return HIWORD(wParam) == BN_CLICKED && OnCommand(dialog, *s, LOWORD(wParam));
        case WM_KEYDOWN: return OnKey(dialog, *s, wParam);
        default: return FALSE;
    }
}

}  // namespace

bool ShowPrintDialog(HWND owner, const std::vector<PrinterInfo>& printers, PrintChoice& choice) {
    // The choice is used as an index into the list from the first paint on, so a bad one is turned
    // away here.
    if (printers.empty() || choice.printer < 0 || static_cast<size_t>(choice.printer) >= printers.size())
        return false;
    // Works on a copy of the choice, so the caller's stays as it was unless Print is pressed.
    DialogState state{printers, choice, LayoutFor(static_cast<int>(printers.size()))};
    HGLOBAL block = BuildPrintDialogTemplate(state.layout);
    if (!block) return false;
    // Returns only once the dialog has ended, which is what lets the state live on this stack
    // frame.
    const intptr_t result =
        DialogBoxIndirectParamA(nullptr, block, owner, PrintDialogProc, reinterpret_cast<LPARAM>(&state));
    GlobalFree(block);
    // Covers a dialog that could not be created as well as one that was cancelled.
    if (result != IDOK) return false;
    choice = state.choice;
    return true;
}

}  // namespace platform::printing
