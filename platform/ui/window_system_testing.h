// What tests and the headless twin may look at and set in the window system.
#pragma once

#include <string>

#include "platform/gdi/framebuffer.h"
#include "platform/win/types.h"

namespace platform::ui {

// The 1024 x 768 screen the windows draw on.
const Framebuffer& Screen();
// Forgets every window, class, message, timer and state, as at process start.
void ResetWindowSystem();
// Makes every following SetTimer fail, as when the system has no timers left.
void FailSetTimerForTesting(bool fail);
// Top-level windows by title; null when none.
HWND FindTopLevelWindow(const std::string& title);
// The text of a message box window made by MessageBoxA.
std::string MessageBoxText(HWND box);

}  // namespace platform::ui
