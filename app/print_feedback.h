// Printing as a grown-up set it (on or off, and the least time between two
// prints), and a picture message over the page for about 2 seconds after
// Print: a printer with a tick when the job went out, with a cross when it
// could not.
#pragma once

#include "platform/ui/ui.h"

// The two pictures are "PrintSentMsg" and "PrintFailedMsg".

// The Print command: the job when the settings allow one now, then the
// message that says how it went. A cancelled dialog shows none.
LRESULT PrintWithFeedback(HWND window);
// No print yet, as at process start.
void ResetPrintFeedback();
