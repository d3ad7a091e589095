// The main window procedure: the screen states, commands, keys, characters
// and the cursor for the region under the mouse.
#include <cstdio>

#include "app/grown_up_keys.h"
#include "app/grown_up_lock.h"
#include "app/keyboard_colouring.h"
#include "app/main_window.h"
#include "app/music_switch.h"
#include "app/page_autosave.h"
#include "app/page_commands.h"
#include "app/picture_message.h"
#include "app/print_feedback.h"
#include "app/session_limit.h"
#include "app/shell_state.h"
#include "app/switch_scanning.h"
#include "audio/music_player.h"
#include "diag/log.h"
#include "page/first_load.h"
#include "page/load_pages.h"
#include "page/modal_work.h"
#include "page/page_changes.h"
#include "page/page_counter.h"
#include "page/set_pages.h"
#include "platform/kernel/kernel.h"
#include "screen/about_modes.h"
#include "screen/button_drawing.h"
#include "screen/button_highlight.h"
#include "screen/coloring_screen.h"
#include "screen/colour_picker.h"
#include "screen/control_tables.h"
#include "screen/dialog_tables.h"
#include "screen/dialogs.h"
#include "screen/intro_screen.h"
#include "screen/main_controls.h"

namespace {

// Sleep runs on the window's own thread, so nothing else is handled while a button flashes. With
// the extra wait a command is posted 125 + 125 = 250 ms after the button is released into its
// pressed look's first half and the pause that follows.
constexpr DWORD kFlashMs = 125;

// BM_SETSTATE changes only the pressed look and raises no click, so the caller has to send the
// command itself. SendMessageA returns after the button has handled the change, which puts the
// pause between the two looks.
void FlashButton(HWND button) {
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    Sleep(kFlashMs);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
}

// An id without a row in the button table still has its command posted; the flash then gets a null
// window. Posting lets the key handler return first, and the command then takes the same way
// through OnCommand as a click.
void FlashAndPost(HWND window, int id, bool extraWait) {
    const ButtonRow* row = FindMainButton(id);
    FlashButton(row ? row->window : nullptr);
    if (extraWait) Sleep(kFlashMs);
    PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

// Makes sure "printer.dta" exists; what it holds is not used.
void TouchPrinterData() {
    // Opening comes first because CREATE_ALWAYS would empty a file that is already there.
    HANDLE file = CreateFileA("printer.dta", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        file = CreateFileA("printer.dta", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        // Failing to create the file is not reported, and OnOk carries on regardless.
        if (file == INVALID_HANDLE_VALUE) return;
        DWORD zero = 0, written = 0;
        WriteFile(file, &zero, sizeof(zero), &written, nullptr);
    }
    // After the write above the position is 4, so without this step a new file would have nothing
    // left to read.
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    DWORD value = 0, read = 0;
    ReadFile(file, &value, sizeof(value), &read, nullptr);
    CloseHandle(file);
}

// What Quit does before the window closes, and what every close request on
// the coloring screen does too, so that closing the program from outside
// keeps the child's work. Quit's own close request comes here a second time:
// the second save writes the page as it is by then, which also keeps a fill
// that input queued behind Quit ran in between.
void StopAndSavePage(HWND window) {
    musicPlayer.CloseMusic();
    CancelPageAutosave(window);
    SaveSetPage(GetPageCounter().GetPageNumber());
}

// Drops the key, character and mouse messages waiting in the queue. WM_COMMAND, WM_TIMER and the
// program's own messages lie outside both ranges and stay queued.
void FlushInput(HWND window) {
    MSG msg;
    while (PeekMessageA(&msg, window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageA(&msg, window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

bool IsPressOrCommand(UINT message) {
    return message == WM_COMMAND || (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

// Only starts the change of screen: the invalidated window gets a WM_PAINT, and OnPaint moves
// Entering on to Coloring. The window stays disabled until OnPaint has composed the coloring
// screen. The state must be set before that paint runs.
LRESULT OnOk(HWND window) {
    LogMessage("ALL_PAGES");
    TouchPrinterData();
    EnableWindow(window, FALSE);
    endingScreenUp = 0;
    ScreenState = Entering;
    InvalidateRect(window, nullptr, FALSE);
    return 0;
}

LRESULT OnPaint(HWND window) {
    PAINTSTRUCT ps;
    HDC paintDC = BeginPaint(window, &ps);
    if (ScreenState == Coloring) {
        DestroyIntroControls();
        // A wave keeps the window disabled until it ends.
        const bool mayEnable = !ModalWork::Running();
        if (mayEnable) EnableWindow(window, FALSE);
        if (ScanningOn()) StartScanningIfWanted(window);
        else ShowHighlightIfWanted(window);
        ComposeColoringScreen(paintDC);
        DrawPictureMessage(paintDC);
        if (mayEnable) {
            EnableWindow(window, TRUE);
            FlushInput(window);
            SetFocus(window);
        }
    }
    if (ScreenState == Intro) {
        ScreenState = IntroShown;
        PostMessageA(window, MSG_CREATE_INTRO_CONTROLS, 0, 0);
    }
    if (ScreenState != Coloring) IntroScreen{paintDC};
    EndPaint(window, &ps);
    if (ScreenState == Entering) {
        ScreenState = Coloring;
        LogMessage("WM_PAINT : pageCounter.GetPageNumber() %i", GetPageCounter().GetPageNumber());
        PostMessageA(window, MSG_CREATE_MAIN_CONTROLS, 0, 0);
        LoadFirstPage(window);
        currentCursor = editCursor;
        SetCursor(currentCursor);
    }
    return 0;
}

// The job runs while the printer object is made; it keeps nothing after.
LRESULT OnPrint(HWND window) { return PrintWithFeedback(window); }

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // A chosen colour hands the keys back, as every other command does.
    if (id >= ID_GROUP_FIRST && id < ID_GROUP_FIRST + kGroupCount) {
        SelectGroup(id);
        OnColourChosen(window);
        SetFocus(window);
        return 0;
    }
    if (id >= ID_SWATCH_FIRST && id < ID_SWATCH_FIRST + kSwatchCount) {
        SelectSwatch(id);
        OnColourChosen(window);
        SetFocus(window);
        return 0;
    }
    switch (id) {
        case ID_QUIT:
            if (!TakeQuitPermission()) return 0;
            StopAndSavePage(window);
            PostMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        case ID_CLEAR: {
            const RecordedPageChange change;
            return OnClear(window);
        }
        case ID_PREV_PAGE: return OnPreviousPage(window);
        case ID_NEXT_PAGE: return OnNextPage(window);
        case ID_OK: return OnOk(window);
        case ID_PRINT: return OnPrint(window);
        case ID_INFO:
            SetAboutModes(ModesWithoutMouse());
            ShowTemplateDialog(window, DIALOG_ABOUT, AboutDialogProc);
            SetFocus(window);
            return 1;
        default: return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}

// M works on every screen, the other letters only while coloring. Each letter has two cases
// because WM_CHAR tells capitals from small letters.
LRESULT OnChar(HWND window, WPARAM character) {
    if (character == 'M' || character == 'm') ToggleMusic(window);
    if (ScreenState == Coloring) {
        switch (character) {
            case 'C':
            case 'c': FlashAndPost(window, ID_CLEAR, false); break;
            case 'I':
            case 'i': FlashAndPost(window, ID_INFO, false); break;
            case 'P':
            case 'p': FlashAndPost(window, ID_PRINT, false); break;
            case 'Q':
            case 'q':
                // When Quit has to be held, the typed letter alone neither flashes the button nor
                // posts the command.
                if (!QuitNeedsHolding()) FlashAndPost(window, ID_QUIT, true);
                break;
            default: break;
        }
    }
    SetFocus(window);
    return 0;
}

LRESULT OnKeyDown(HWND window, WPARAM key) {
    if (OnGrownUpKeyDown(window, key)) return 0;
    // With the highlight's keys on, they win over the page keys; scanning
    // takes the switches (before this) and leaves the rest as they are without it.
    if (!ScanningOn() && OnColouringKeyDown(window, key)) return 0;
    if (ScreenState != Coloring) {
        if (key == VK_RETURN || key == VK_SPACE) FlashAndPost(window, ID_OK, false);
    } else if (key == VK_PRIOR || key == VK_UP) {
        FlashAndPost(window, ID_PREV_PAGE, false);
    } else if (key == VK_NEXT || key == VK_DOWN) {
        FlashAndPost(window, ID_NEXT_PAGE, false);
    }
    return 0;
}

LRESULT OnMouseMove(HWND, LPARAM position) {
    if (ScreenState != Coloring) return 0;
    LONG x = LOWORD(static_cast<uintptr_t>(position));
    LONG y = HIWORD(static_cast<uintptr_t>(position));
    lastMousePos = POINT{x, y};
    // Left and top edges count as inside, right and bottom edges as outside.
    bool inDrawingArea = x >= kDrawingArea.left && x < kDrawingArea.right && y >= kDrawingArea.top &&
                         y < kDrawingArea.bottom;
    // The choice is kept because WM_SETCURSOR and WM_SETFOCUS set the same cursor again without
    // looking at the position.
    currentCursor = inDrawingArea ? editCursor : arrowCursor;
    SetCursor(currentCursor);
    return 0;
}

LRESULT MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // While a wave works on the page no press and no command may start
    // anything, however the message came.
    if (ModalWork::Running() && IsPressOrCommand(message)) return 0;
    switch (message) {
        case WM_CREATE: return OnCreate(window);
        case WM_DESTROY: return OnDestroy(window);
        case WM_SETFOCUS: SetCursor(currentCursor); return 0;
        case WM_KILLFOCUS: return 0;
        case WM_PAINT: return OnPaint(window);
        case WM_CLOSE:
            // A second close request while the ending screen is up passes it.
            if (endingScreenUp) {
                CloseEndingScreen();
                return 0;
            }
            if (ScreenState == Coloring) StopAndSavePage(window);
            ShowTemplateDialog(window, DIALOG_ENDING, EndingDialogProc);
            DestroyWindow(window);
            return 0;
        case WM_ACTIVATEAPP:
            if (!wParam) CancelQuitHold(window);
            OnActivateMusic(wParam, window);
            return 0;
        case WM_SETCURSOR:
            OnScanMouse(window, HIWORD(static_cast<uintptr_t>(lParam)));
            SetCursor(currentCursor);
            SetFocus(window);
            return TRUE;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const LRESULT drawn = DrawButtonItem(item);
            DrawButtonHighlight(item);
            OnQuitButtonDrawn(window, item);
            return drawn;
        }
        case WM_KEYDOWN:
            if (OnScanKeyDown(window, wParam, lParam)) return 0;
            return OnKeyDown(window, wParam);
        case WM_KEYUP:
            if (OnGrownUpKeyUp(window, wParam) || OnScanKeyUp(window, wParam)) return 0;
            break;
        case WM_TIMER:
            // The start-up timer changes nothing; the grown-ups' timers do.
            if (!OnPictureMessageTimer(window, wParam) && !OnAutosaveTimer(window, wParam) &&
                !OnScanTimer(window, wParam) && !OnSessionLimitTimer(window, wParam))
                OnQuitHoldTimer(window, wParam);
            return 0;
        case MSG_CREATE_MAIN_CONTROLS: return CreateMainControls(window);
        case MSG_CREATE_INTRO_CONTROLS: return CreateIntroControls(window);
        default: break;
    }
    if (endingScreenUp) {
        if (message == WM_CHAR || message == WM_COMMAND || message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN)
            return 0;
    }
    switch (message) {
        case WM_CHAR: return OnChar(window, wParam);
        case WM_COMMAND: return OnCommand(window, wParam, lParam);
        case WM_MOUSEMOVE:
            if (GetFocus() != window) SetFocus(window);
            return OnMouseMove(window, lParam);
        case WM_LBUTTONDOWN:
            // While scanning the button is a switch, taken as the cursor is chosen.
            if (ScanningOn() && ScreenState == Coloring) return 0;
            return OnFillPress(window, lParam);
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
