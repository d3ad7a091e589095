// SDL key codes to the virtual-key codes the program reads.
#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/win/virtual_keys.h"

namespace platform::sdl {

// Maps letters and digits by their distance from the start of their range and other keys through
// the switch. A key without a counterpart gives 0, on which SdlScreen::Translate sends no key
// event.
UINT VirtualKeyOf(SDL_Keycode key) {
    // SDL's letter codes are lower case and virtual keys upper case: SDLK_c is 2 past SDLK_a,
    // giving 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_HOME: return VK_HOME;
        case SDLK_END: return VK_END;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return VK_CONTROL;
        default: return 0;
    }
}

}  // namespace platform::sdl
