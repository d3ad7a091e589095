// A picture over the page for about 2 seconds that says how a grown-up's
// command went, with nothing to read: after Print, and after M.
#pragma once

#include "platform/ui/ui.h"

constexpr DWORD kPictureMessageMs = 2000;
// Every picture message is drawn this size, centred over the drawing area.
constexpr int kPictureMessageWidth = 240;
constexpr int kPictureMessageHeight = 180;

// Shows the bitmap named `picture` at once, in place of one already up.
void ShowPictureMessage(HWND window, const char* picture);
// Paints the message again when the screen is composed while it is up.
void DrawPictureMessage(HDC dc);
// The bitmap name of the message up now; null when none is.
const char* ShownPictureMessage();
// True when `id` was the message's timer.
bool OnPictureMessageTimer(HWND window, UINT_PTR id);
// No message up, as at process start.
void ResetPictureMessage();
