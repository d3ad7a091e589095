// The page on screen written soon after each fill, Clear, undo and redo, so
// that a crash or a power cut loses at most the last second of colouring.
#pragma once

#include "platform/ui/ui.h"

// Changes closer together than this are written together.
constexpr DWORD kAutosaveGapMs = 1000;

// The page on screen changed: written now, or once the gap has passed.
void SavePageSoon(HWND window);
// True when `id` was the autosave's timer.
bool OnAutosaveTimer(HWND window, UINT_PTR id);
// The page is about to be saved on the UI thread anyway.
void CancelPageAutosave(HWND window);
// As at process start; waits for a write under way.
void ResetPageAutosave();
