// The frame around the page animations, which run their own message pump
// with the main window disabled: the wait cursor before, and afterwards the
// input given meanwhile dropped and the cursor chosen anew.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

// The cursor the main window shows, the wait cursor shown during the work,
// and where the pointer was when the work ended.
extern HCURSOR currentCursor;
extern HCURSOR waitCursor;
extern POINT lastMousePos;

// Wait cursor; window disabled.
void BeginModalWork(HWND window);
// Window enabled; queued keyboard and mouse input for it dropped.
void EndModalWork(HWND window);
// A mouse move at the pointer's place, so the cursor fits it; focus back.
void RestoreCursorAndFocus(HWND window);

// Handles one waiting message of the thread, if any; false when there was
// none. A quit request is put back for the main loop rather than swallowed
// here, and counts as none.
bool PumpOneMessage();
// Handles up to `most` waiting messages: the pump of as many steps of a wave.
void PumpWaitingMessages(int most);
// Waits until GetTickCount differs from `lastFrame` and returns it: one
// refresh per tick at most. Sleeps until the tick is due rather than
// spinning.
uint32_t WaitForNextTick(uint32_t lastFrame);
