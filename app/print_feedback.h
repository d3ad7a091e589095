// Printing as a grown-up set it (on or off, and the least time between two
// prints), and a picture message over the page for about 2 seconds after
// Print: a printer with a tick when the job went out, with a cross when it
// could not.
#pragma once

#include "platform/ui/ui.h"

constexpr DWORD kPrintMessageMs = 2000;
// The two pictures, "PrintSentMsg" and "PrintFailedMsg", centred over the
// drawing area.

// The Print command: the job when the settings allow one now, then the
// message that says how it went. A cancelled dialog shows none.
LRESULT PrintWithFeedback(HWND window);
// Paints the message again when the screen is composed while it is up.
void DrawPrintMessage(HDC dc);
// True when `id` was the message's timer.
bool OnPrintMessageTimer(HWND window, UINT_PTR id);
// No message up and no print yet, as at process start.
void ResetPrintFeedback();
