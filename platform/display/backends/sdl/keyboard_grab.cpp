// The keyboard held for the program: X and Wayland give it every key,
// Alt+Tab, the Super key and the desktop's other shortcuts included.
#include "platform/display/backends/sdl/sdl_screen.h"

namespace platform::sdl {

void SdlScreen::GrabKeyboard(bool grab) {
    if (!m_window) return;
    // Full screen, SDL would keep Alt+Tab as a way out; here that way out is
    // what the grab is for. SDL grabs while the window has the focus and
    // grabs again when it comes back.
    SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, grab ? "0" : "1");
    SDL_SetWindowKeyboardGrab(m_window, grab ? SDL_TRUE : SDL_FALSE);
}

}  // namespace platform::sdl
