// Creating the main window and taking down what it set up.
#include "app/main_window.h"

#include "app/grown_up_lock.h"
#include "app/session_limit.h"
#include "app/shell_state.h"
#include "app/single_instance.h"
#include "audio/sound_bank.h"
#include "diag/log.h"
#include "page/load_pages.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "screen/control_bitmaps.h"
#include "screen/dialog_tables.h"

namespace {
LPDIRECTDRAW directDraw = nullptr;
}

void RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_BYTEALIGNCLIENT;
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "TWLIcon");
    wc.lpszClassName = kMainWindowClass;
    RegisterClassExA(&wc);
}

HWND CreateMainWindow(HINSTANCE instance, int show) {
    HWND window = CreateWindowExA(0, kMainWindowClass, kMainWindowTitle, WS_POPUP, 0, 0, 1024, 768, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) return nullptr;
    singleInstanceGuard.StoreSharedMainWindow();
    EnterFullScreen(window);
    ConnectDialogItemTables();

    hbmTopBottomBorder = LoadImageA(instance, "TopBottomBorder", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    hbmLeftRightBorder = LoadImageA(instance, "LeftRightBorder", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    hbmTitles = LoadImageA(instance, "Titles", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    hbmBlankTitles = LoadImageA(instance, "BlankTitles", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    LoadSounds(instance);

    if (!SetTimer(window, kStartUpTimer, kStartUpTimerPeriodMs, nullptr)) {
        const char* caption = Translated(LoadResourceString(1, 1));
        const char* text = Translated(LoadResourceString(2, 0));
        MessageBoxA(window, text, caption, MB_ICONWARNING | MB_OK);
        OnDestroy(window);
        return nullptr;
    }
    ShowWindow(window, show);
    StartLock(window);
    StartSessionLimit(window);
    // The intro is painted now, before the music's device and song load.
    UpdateWindow(window);
    return window;
}

// Takes the display in three steps and returns 1 only when all succeed. A failed step is logged
// and leaves directDraw null, with any object already made released, so LeaveFullScreen later does
// nothing.
int32_t EnterFullScreen(HWND window) {
    if (FAILED(DirectDrawCreate(nullptr, &directDraw, nullptr))) {
        LogMessage("DirectDrawCreateEx");
        directDraw = nullptr;
        return 0;
    }
    if (FAILED(directDraw->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN))) {
        LogMessage("SetCooperativeLevel");
        directDraw->Release();
        directDraw = nullptr;
        return 0;
    }
    if (FAILED(directDraw->SetDisplayMode(1024, 768, 32))) {
        LogMessage("SetDisplayMode");
        directDraw->Release();
        directDraw = nullptr;
        return 0;
    }
    return 1;
}

int32_t LeaveFullScreen() {
    if (directDraw) {
        // The mode is restored before Release, while the object still exists; the cleared pointer
        // turns a second call into nothing.
        directDraw->RestoreDisplayMode();
        directDraw->Release();
        directDraw = nullptr;
    }
    return 0;
}

LRESULT OnCreate(HWND) {
    GetLoadPages().InitPalette();
    arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The one cursor here loaded from the program's own resources, so OnDestroy destroys it; the
    // arrow and wait cursors belong to the system and are left alone.
    editCursor = LoadCursorA(GetModuleHandleA(nullptr), "EditCursor");
    waitCursor = LoadCursorA(nullptr, IDC_WAIT);
    currentCursor = arrowCursor;
    nullBrush = GetStockObject(NULL_BRUSH);
    return 0;
}

LRESULT OnDestroy(HWND window) {
    // Comes first, so a running hold still has its window for stopping the timer and letting go of
    // the button.
    EndLock(window);
    DestroyCursor(editCursor);
    editCursor = nullptr;
    KillTimer(window, kStartUpTimer);
    DeleteControlBitmaps();
    LeaveFullScreen();
    PostQuitMessage(0);
    return 0;
}
