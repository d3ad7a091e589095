// Which keys are down, as the key messages taken from the queue so far say.
#pragma once

#include "platform/display/screen_backend.h"

namespace platform::ui {

// A key event leaves the queue, handled or dropped.
void NoteKeyLeftQueue(const InputEvent& event);
// The application lost the keyboard: no key is down any more.
void ForgetKeysDown();

}  // namespace platform::ui
