// The application shell's process-wide state: the screen state and the
// cursors. What the folders below it share with the shell they own
// themselves: the control ids, the modal frame's cursors, the frame bitmaps,
// the ending screen's flag and the string slots.
#pragma once

#include "page/modal_work.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/ui.h"
#include "screen/control_ids.h"
#include "screen/dialogs.h"
#include "screen/drawbrdr.h"
#include "screen/string_slots.h"
#include "screen/own_title_strip.h"
#include "screen/title_strip.h"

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

// Private messages the window posts to itself.
constexpr UINT MSG_CREATE_MAIN_CONTROLS = WM_USER + 1000;
constexpr UINT MSG_CREATE_INTRO_CONTROLS = WM_USER + 1002;

// The drawing area, in client coordinates.
constexpr RECT kDrawingArea{90, 90, 934, 678};

extern int32_t ScreenState;

extern HCURSOR arrowCursor;
extern HCURSOR editCursor;

// Puts the shell back as it is at process start; the tests run the program
// many times in one process.
void ResetShellState();
// The grown-ups' settings back to their defaults, and no undo steps.
void ResetGrownUpControls();
