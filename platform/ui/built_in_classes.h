// The window classes the system registers itself: buttons, message boxes
// and dialogs.
#pragma once

#include "platform/ui/ui.h"

namespace platform::ui {

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RegisterMessageBoxClass();
void RegisterDialogClass();
void RegisterBuiltInClasses();
// Registers them the first time classes are used.
void EnsureBuiltInClasses();

}  // namespace platform::ui
