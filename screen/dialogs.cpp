// Running the two dialogs from their table rows, placing them, and their
// procedures.
#include "screen/about_modes.h"
#include "screen/dialogs.h"

#include "diag/log.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "screen/button_drawing.h"
#include "screen/dialog_tables.h"
#include "screen/dialog_template.h"
#include "screen/font_set.h"
#include "screen/string_slots.h"

// Runs modal dialogs from templates built in memory and answers their messages. ShowTemplateDialog
// builds the block, runs the dialog with the procedure it is given, and frees the block
// afterwards. Both procedures place their dialog through CentreDialog on WM_INITDIALOG and share
// the background, button and colour helpers. The ending screen also keeps endingScreenUp and
// endingDialog, set together when it opens and cleared together in EndEndingScreen, which the OK
// command, the timer and CloseEndingScreen all lead to.
int32_t endingScreenUp = 0;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kDialogFontIndex = 1;  // 10 points
constexpr UINT_PTR kEndingTimer = 1;

// Null unless the ending screen is up, so CloseEndingScreen does nothing at other times.
HWND endingDialog = nullptr;

const DRAWITEMSTRUCT* DrawItemRecord(LPARAM lParam) { return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); }

// For the WM_CTLCOLOR messages a dialog procedure returns the brush itself, not a handled flag.
intptr_t AsResult(HGDIOBJ brush) { return reinterpret_cast<intptr_t>(brush); }

void EndEndingScreen(HWND dialog) {
    KillTimer(dialog, kEndingTimer);
    EndDialog(dialog, IDOK);
    // EndDialog only marks the dialog to close, so the state is cleared here at once; a
    // CloseEndingScreen that comes before the dialog is gone then finds null and does not end it
    // twice.
    endingScreenUp = 0;
    endingDialog = nullptr;
}

}  // namespace

intptr_t ShowTemplateDialog(HWND owner, int n, DLGPROC procedure) {
    HGLOBAL block = BuildDialogTemplate(n);
    if (!block) {
        MessageBoxA(owner, Translated("Insufficient memory."), LoadResourceString(5, 1), MB_OK);
        return 0;
    }
    intptr_t result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), block, owner, procedure, 0);
    LogLastError();
    GlobalFree(block);
    return result;
}

void CentreDialog(HWND dialog, int n, int offset) {
    RECT r{};
    GetWindowRect(dialog, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // Half the leftover space goes on each side: a 400 x 300 dialog lands at (312, 234) before
    // offset is added.
    SetWindowPos(dialog, nullptr, (kScreenWidth - width) / 2, offset + (kScreenHeight - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    LogLastError();
    // A negative n, as the about box passes, asks for placing only.
    if (n < 0 || n >= kDialogCount) return;
    HFONT font = arialBoldFonts.GetFont(kDialogFontIndex);
    for (const DialogItemRow* item = dialogItemTables[n]; item && item->windowClass; ++item)
        SendMessageA(GetDlgItem(dialog, item->id), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

intptr_t AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            const LRESULT painted = PaintBitmapBackground(dc, "AboutTextFrame", 0, 0);
            DrawAboutModes(dc);
            return painted;
        }
        case WM_DRAWITEM: DrawBitmapButton(DrawItemRecord(lParam), "OKButtonDown", "OKButtonUp"); return 0;
        case WM_INITDIALOG: CentreDialog(dialog, -1, 0); return 1;
        case WM_COMMAND:
            if (wParam != IDOK && wParam != IDCANCEL) return 0;
            EndDialog(dialog, static_cast<intptr_t>(wParam));
            return 1;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC: return AsResult(TransparentControlColours(reinterpret_cast<HDC>(wParam)));
        default: return 0;
    }
}

intptr_t EndingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: return PaintBitmapBackground(reinterpret_cast<HDC>(wParam), "EndingScrn", 0, 0);
        case WM_DRAWITEM: DrawBitmapButton(DrawItemRecord(lParam), "QuitBtnDnEnd", "QuitBtnUpEnd"); return 0;
        case WM_INITDIALOG:
            CentreDialog(dialog, DIALOG_ENDING, 0);
            endingScreenUp = 1;
            endingDialog = dialog;
            // With no callback given, the timer arrives as WM_TIMER in this procedure.
            SetTimer(dialog, kEndingTimer, kEndingScreenTimeoutMs, nullptr);
            return 1;
        case WM_COMMAND:
            // IDCANCEL is not taken here, so Escape does not end the ending screen.
            if (wParam != IDOK) return 0;
            EndEndingScreen(dialog);
            return 1;
        case WM_TIMER:
            if (wParam != kEndingTimer) return 0;
            EndEndingScreen(dialog);
            return 1;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC: return AsResult(TransparentControlColours(reinterpret_cast<HDC>(wParam)));
        default: return 0;
    }
}

void CloseEndingScreen() {
    if (endingDialog) EndEndingScreen(endingDialog);
}
