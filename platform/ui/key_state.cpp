// GetKeyState: the key state moves with the messages as they are taken, so
// a handler sees the modifiers as they were when its key was pressed.
#include "platform/ui/key_state.h"

#include <bitset>

#include "platform/ui/ui.h"

namespace platform::ui {

namespace {
// UI thread only, like the queue.
std::bitset<256> keysDown;
}  // namespace

void NoteKeyLeftQueue(const InputEvent& event) {
    if (event.type != InputEvent::Type::KeyDown && event.type != InputEvent::Type::KeyUp) return;
    if (event.virtualKey >= keysDown.size()) return;
    keysDown[event.virtualKey] = event.type == InputEvent::Type::KeyDown;
}

void ForgetKeysDown() { keysDown.reset(); }

}  // namespace platform::ui

SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return 0;
    return platform::ui::keysDown[static_cast<size_t>(virtualKey)] ? static_cast<SHORT>(0x8000) : 0;
}
