// The about box and the ending screen: running a dialog from its table row,
// placing it, its procedure, and the drawing both dialogs share.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/ui/ui.h"

// 1 while the ending screen is up: the main window then ignores characters,
// mouse moves, clicks and commands.
extern int32_t endingScreenUp;
// The brush of TransparentControlColours, a stock object the main window gets.
extern HGDIOBJ nullBrush;

// Runs dialog n modally over owner; its end code, or 0 when the template
// could not be built (the user is told there is not enough memory).
intptr_t ShowTemplateDialog(HWND owner, int n, DLGPROC procedure);
// Centres the dialog on the 1024 x 768 screen, `offset` pixels lower; with
// n >= 0 gives the items of item table n the 10-point bold font.
void CentreDialog(HWND dialog, int n, int offset);

intptr_t AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The ending screen closes itself after this long, so that a close asked
// for by the system (logging out, a termination signal) always ends.
constexpr UINT kEndingScreenTimeoutMs = 3000;
intptr_t EndingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Ends the ending screen as its button does; for a second close request
// that comes while it is up.
void CloseEndingScreen();

// Copies the named bitmap at its own size to (x, y) of dc; 1.
LRESULT PaintBitmapBackground(HDC dc, LPCSTR name, int x, int y);
// Text on the dialogs is black over the bitmap; the brush paints nothing.
HGDIOBJ TransparentControlColours(HDC dc);
