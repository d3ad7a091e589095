// The lock for grown-ups: the keyboard held while the program runs, and Quit
// only for someone who holds the Quit button, or Q, for 2 seconds while the
// button fills up. Without the lock nothing here acts.
#pragma once

#include "platform/ui/ui.h"

constexpr DWORD kQuitHoldMs = 2000;

// Once the window shows, and when it goes.
void StartLock(HWND window);
void EndLock(HWND window);

bool QuitNeedsHolding();
// Q pressed and released on the coloring screen.
void OnQuitKey(HWND window, bool down);
// The Quit button drew itself pressed or released.
void OnQuitButtonDrawn(HWND window, const DRAWITEMSTRUCT* item);
// A hold let go early, or the program left the front.
void CancelQuitHold(HWND window);
// True when `id` was the hold's timer.
bool OnQuitHoldTimer(HWND window, UINT_PTR id);
// Whether the Quit command goes ahead: always without the lock; with it
// once for each hold that lasted.
bool TakeQuitPermission();
// As at process start.
void ResetLock();
