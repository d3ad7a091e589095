// The application shell's process-wide state: the screen state, the cursors,
// the last mouse position and the string slots.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/ui/ui.h"

enum ScreenStateValue : int32_t {
    Coloring = 0,
    Entering = 1,
    IntroShown = 2,
    Intro = 3,
};

constexpr const char* kMainWindowClass = "TINTWIN17";
constexpr const char* kMainWindowTitle = "Tintwell 17";
constexpr const char* kMutexSuffix = "-4e7a1c93-b25d-4f08-8c6e-d13a9b0f5e27";
constexpr UINT_PTR kStartUpTimer = 1;
constexpr UINT kStartUpTimerPeriodMs = 50;

// Control ids.
constexpr int ID_QUIT = 1001;
constexpr int ID_PRINT = 1002;
constexpr int ID_CLEAR = 1003;
constexpr int ID_INFO = 1005;
constexpr int ID_PREV_PAGE = 1006;
constexpr int ID_NEXT_PAGE = 1007;
constexpr int ID_OK = 1008;
constexpr int ID_GROUP_FIRST = 2000;
constexpr int ID_SWATCH_FIRST = 2008;

// Private messages the window posts to itself.
constexpr UINT MSG_CREATE_MAIN_CONTROLS = WM_USER + 1000;
constexpr UINT MSG_CREATE_INTRO_CONTROLS = WM_USER + 1002;

// The drawing area, in client coordinates.
constexpr RECT kDrawingArea{90, 90, 934, 678};

extern int32_t ScreenState;
extern int32_t endingScreenUp;
extern POINT lastMousePos;

extern HCURSOR arrowCursor;
extern HCURSOR editCursor;
extern HCURSOR waitCursor;
extern HCURSOR currentCursor;
extern HGDIOBJ nullBrush;

extern HBITMAP hbmTopBottomBorder;
extern HBITMAP hbmLeftRightBorder;
extern HBITMAP hbmTitles;

constexpr int kStringSlots = 3;
constexpr int kStringSlotSize = 512;
char* LoadResourceString(WORD id, int slot);

// Puts the shell back as it is at process start; the tests run the program
// many times in one process.
void ResetShellState();
// The grown-ups' settings back to their defaults, and no undo steps.
void ResetGrownUpControls();
