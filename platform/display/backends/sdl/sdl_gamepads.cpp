// Gamepads through SDL's game controller support: each controller SDL knows
// is opened when it comes and closed when it goes, and its buttons, pad,
// left stick and triggers become the gamepad keys of the key messages.
#include <algorithm>
#include <cstdlib>

#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/win/virtual_keys.h"

namespace platform::sdl {

namespace {

// A stick or trigger counts as pressed past half way, and as let go again
// under a quarter, so that a shaky hand near the middle gives one press.
constexpr int kPressedAt = 16384;
constexpr int kReleasedUnder = 8192;

UINT KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return VK_GAMEPAD_A;
        case SDL_CONTROLLER_BUTTON_B: return VK_GAMEPAD_B;
        case SDL_CONTROLLER_BUTTON_X: return VK_GAMEPAD_X;
        case SDL_CONTROLLER_BUTTON_Y: return VK_GAMEPAD_Y;
        case SDL_CONTROLLER_BUTTON_BACK: return VK_GAMEPAD_VIEW;
        case SDL_CONTROLLER_BUTTON_START: return VK_GAMEPAD_MENU;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return VK_GAMEPAD_LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return VK_GAMEPAD_RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return VK_GAMEPAD_DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return VK_GAMEPAD_DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return VK_GAMEPAD_DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return VK_GAMEPAD_DPAD_RIGHT;
        default: return 0;
    }
}

}  // namespace

void SdlScreen::OpenGamepads() {
    // No gamepad support is no fault: the keyboard and the mouse still work.
    m_gamepadsOn = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void SdlScreen::CloseGamepads() {
    for (SDL_GameController* pad : m_gamepads) SDL_GameControllerClose(pad);
    m_gamepads.clear();
    m_gamepadKeysDown.clear();
    if (m_gamepadsOn) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_gamepadsOn = false;
}

void SdlScreen::PushGamepadKey(UINT key, bool down) {
    const auto held = std::find(m_gamepadKeysDown.begin(), m_gamepadKeysDown.end(), key);
    if (down == (held != m_gamepadKeysDown.end())) return;
    if (down) m_gamepadKeysDown.push_back(key);
    else m_gamepadKeysDown.erase(held);
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.virtualKey = key;
    m_events.push_back(e);
}

void SdlScreen::TranslateGamepad(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) m_gamepads.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto gone = std::find_if(m_gamepads.begin(), m_gamepads.end(), [&](SDL_GameController* pad) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
            });
            if (gone == m_gamepads.end()) break;
            SDL_GameControllerClose(*gone);
            m_gamepads.erase(gone);
            // What it held is let go.
            while (!m_gamepadKeysDown.empty()) PushGamepadKey(m_gamepadKeysDown.back(), false);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (UINT key = KeyOfButton(e.cbutton.button)) PushGamepadKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const int value = e.caxis.value;
            // The keys of the axis, each with the direction that presses it.
            struct Half {
                UINT key;
                int sign;
            };
            Half halves[2] = {};
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    halves[0] = {VK_GAMEPAD_LEFT_THUMBSTICK_LEFT, -1};
                    halves[1] = {VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT, 1};
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    halves[0] = {VK_GAMEPAD_LEFT_THUMBSTICK_UP, -1};
                    halves[1] = {VK_GAMEPAD_LEFT_THUMBSTICK_DOWN, 1};
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: halves[0] = {VK_GAMEPAD_LEFT_TRIGGER, 1}; break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: halves[0] = {VK_GAMEPAD_RIGHT_TRIGGER, 1}; break;
                default: break;
            }
            // What is let go first, so that a stick swung across lets go of
            // one side before it presses the other.
            for (const Half& h : halves)
                if (h.key && value * h.sign < kReleasedUnder) PushGamepadKey(h.key, false);
            for (const Half& h : halves)
                if (h.key && value * h.sign >= kPressedAt) PushGamepadKey(h.key, true);
            break;
        }
        default: break;
    }
}

}  // namespace platform::sdl
