// The dialog manager: modal dialogs from templates in global memory, their
// window class, EndDialog, and Enter and Escape as OK and Cancel.
#include <optional>
#include <unordered_map>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_drawing.h"
#include "platform/kernel/kernel.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/built_in_classes.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Runs modal dialogs from a template in global memory. DialogBoxIndirectParamA parses the block,
// makes the hidden window and its controls, registers a DialogRun for it on its own stack, and
// pumps messages until EndDialog marks that run as ended or the window dies. DialogWindowProc
// finds the run by window handle and offers messages to the dialog procedure before falling back
// to defaults. RegisterDialogClass has to run before a template without a class name can be shown.
constexpr const char* kDialogClass = "#dialog";
// The system font's average character width and height in pixels.
constexpr int kBaseWidth = 8;
// Templates measure in quarters of this width and eighths of this height, see PixelsX and PixelsY.
constexpr int kBaseHeight = 16;
constexpr COLORREF kDialogFace = RGB(240, 240, 240);

struct DialogRun {
    DLGPROC procedure = nullptr;
    bool ended = false;
    intptr_t result = 0;
};

// Dialogs that are running, innermost last; UI thread only.
std::unordered_map<HWND, DialogRun*>& Running() {
    // Allocated once and not freed, so the map outlives the destruction of static objects at exit.
    static auto* const running = new std::unordered_map<HWND, DialogRun*>;
    return *running;
}

DialogRun* RunOf(HWND dialog) {
    auto found = Running().find(dialog);
    return found == Running().end() ? nullptr : found->second;
}

// 4 horizontal units make 8 pixels, so 50 units become 100. The multiplication comes first to keep
// the integer division from dropping units.
int PixelsX(int units) { return units * kBaseWidth / 4; }
int PixelsY(int units) { return units * kBaseHeight / 8; }

// Paints the background with the brush the procedure gives for
// WM_CTLCOLORDLG, or the dialog face colour when it gives none.
void EraseWithDialogBrush(HWND dialog, DialogRun* run, HDC dc) {
    intptr_t given = run->procedure(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(dialog));
    auto* brush = reinterpret_cast<HGDIOBJ>(given);
    RECT client;
    GetClientRect(dialog, &client);
    // A hollow brush falls through both branches and leaves the background as it was.
    if (!brush || brush->kind != GdiObject::Kind::Brush) {
        gdi::FillSolidRect(dc, client, kDialogFace);
    } else if (!static_cast<BrushObject*>(brush)->hollow) {
        gdi::FillSolidRect(dc, client, static_cast<BrushObject*>(brush)->color);
    }
}

LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRun* run = RunOf(dialog);
    // There is no run while MakeDialog is still creating windows, nor after the loop has ended, so
    // messages sent then get the default handling and do not reach the dialog procedure.
    if (!run) return DefWindowProcA(dialog, message, wParam, lParam);
    intptr_t handled = run->procedure(dialog, message, wParam, lParam);
    if (handled) return handled;
    switch (message) {
        // The procedure was already offered the erase itself; since it declined, it is now asked
        // for a brush.
        case WM_ERASEBKGND: EraseWithDialogBrush(dialog, run, reinterpret_cast<HDC>(wParam)); return TRUE;
        // The close box of a dialog is its Cancel.
        case WM_CLOSE: run->procedure(dialog, WM_COMMAND, IDCANCEL, 0); return 0;
        // Zero tells the sender that no brush was given, or that the procedure did not handle the
        // message.
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_INITDIALOG: return 0;
        default: return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

// The dialog itself counts as inside; a null window does not.
bool IsInside(HWND window, HWND dialog) {
    for (HWND w = window; w; w = w->parent)
        if (w == dialog) return true;
    return false;
}

// Makes the dialog window and its controls, hidden; null when a class is
// unknown or a window cannot be made.
HWND MakeDialog(const DialogTemplate& t, HWND owner, HINSTANCE instance, HFONT font) {
    const char* className = t.className.empty() ? kDialogClass : t.className.c_str();
    // Child and visible styles are stripped so that the dialog is top-level and stays hidden until
    // WM_INITDIALOG has been handled.
    HWND dialog = CreateWindowExA(0, className, t.caption.c_str(), t.style & ~(WS_CHILD | WS_VISIBLE),
                                  PixelsX(t.x), PixelsY(t.y), PixelsX(t.cx), PixelsY(t.cy), owner, nullptr,
                                  instance, nullptr);
    if (!dialog) return nullptr;
    for (const DialogItemTemplate& item : t.items) {
        // The control's id travels in the menu argument, which is how a child window receives it.
        HWND control = CreateWindowExA(0, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                                       PixelsX(item.x), PixelsY(item.y), PixelsX(item.cx), PixelsY(item.cy),
                                       dialog, reinterpret_cast<void*>(intptr_t{item.id}), instance, nullptr);
        if (!control) {
            DestroyWindow(dialog);
            return nullptr;
        }
        if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return dialog;
}

HFONT MakeTemplateFont(const DialogTemplate& t) {
    if (!t.hasFont) return nullptr;
    // Points become pixels at 96 dots an inch, rounded to nearest: 8 points give (768 + 36) / 72 =
    // 11. The negative height asks for character height without internal leading.
    return CreateFontA(-((t.pointSize * 96 + 36) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       t.face.c_str());
}

// Enter and Escape within the dialog become its OK and Cancel commands.
bool HandleDialogKey(HWND dialog, DialogRun* run, const MSG& msg) {
    // Only the key press is taken; the release is dispatched as usual.
    if (msg.message != WM_KEYDOWN || !IsInside(msg.hwnd, dialog)) return false;
    int command = msg.wParam == VK_RETURN ? IDOK : msg.wParam == VK_ESCAPE ? IDCANCEL : 0;
    if (command == 0) return false;
    // The command is sent even when the dialog has no control with that id; lParam then carries
    // whatever GetDlgItem found.
    run->procedure(dialog, WM_COMMAND, static_cast<WPARAM>(command),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, command)));
    return true;
}

}  // namespace

void RegisterDialogClass() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DialogWindowProc;
    wc.lpszClassName = kDialogClass;
    RegisterClassExA(&wc);
}

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

LONG GetDialogBaseUnits() { return static_cast<LONG>(MAKELPARAM(kBaseWidth, kBaseHeight)); }

intptr_t DialogBoxIndirectParamA(HINSTANCE instance, HGLOBAL templateBlock, HWND owner, DLGPROC procedure,
                                 LPARAM initParam) {
    const size_t size = GlobalSize(templateBlock);
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(templateBlock));
    // The template is copied into its own strings and vectors, so the block can be unlocked before
    // any window is made.
    std::optional<DialogTemplate> parsed =
        bytes && procedure ? ReadDialogTemplate(bytes, size) : std::nullopt;
    if (bytes) GlobalUnlock(templateBlock);
    if (!parsed) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (!IsLive(owner)) owner = nullptr;
    HFONT font = MakeTemplateFont(*parsed);
    HWND dialog = MakeDialog(*parsed, owner, instance, font);
    if (!dialog) {
        DeleteObject(font);
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }

    DialogRun run{procedure};
    // The map points at a local variable, so the entry has to be erased before this function
    // returns.
    Running()[dialog] = &run;
    HWND focusBefore = GetFocus();
    HWND firstControl = nullptr;
    // Picks the child with the lowest serial, whatever the order of the list.
    for (HWND child : dialog->children)
        if (!firstControl || child->serial < firstControl->serial) firstControl = child;
    Dispatch(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstControl), initParam);

    // The owner takes no input while the dialog runs; its queued messages
    // are still dispatched by the loop below.
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    // The procedure may already have called EndDialog or destroyed the window during
    // WM_INITDIALOG; the dialog is then not shown and the loop does not run.
    if (IsLive(dialog) && !run.ended) {
        ShowWindow(dialog, SW_SHOW);
        SetFocus(dialog);
    }
    MSG msg;
    while (IsLive(dialog) && !run.ended) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            // The quit message has been consumed here, so it is posted again for the message loop
            // outside.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // A handled key skips TranslateMessage too, so Enter and Escape produce no character
        // message.
        if (HandleDialogKey(dialog, &run, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    Running().erase(dialog);
    // The owner must be enabled before the focus goes back, because SetFocus refuses a window that
    // is disabled.
    if (disableOwner && IsLive(owner)) EnableWindow(owner, TRUE);
    if (IsLive(dialog)) DestroyWindow(dialog);
    DeleteObject(font);
    if (IsLive(focusBefore)) SetFocus(focusBefore);
    // A dialog that was destroyed or cut short by a quit without EndDialog gives 0.
    return run.ended ? run.result : 0;
}

BOOL EndDialog(HWND dialog, intptr_t result) {
    DialogRun* run = RunOf(dialog);
    if (!run) return FALSE;
    // Only marks the run: the window still exists when this returns, and the loop destroys it once
    // the current message is done. A second call replaces the result.
    run->ended = true;
    run->result = result;
    return TRUE;
}
