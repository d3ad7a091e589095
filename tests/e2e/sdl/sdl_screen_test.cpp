// The real screen backend's input on a real X server (no window manager),
// full-screen at the monitor's size: events as SDL hands them over become
// the window system's, mapped to screen pixels, one close for one close, one
// click for one tap, and a gamepad's buttons, pad, stick and triggers its keys.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/kernel/backends/posix/steady_clock.h"
#include "platform/win/virtual_keys.h"

namespace {

using platform::InputEvent;
using T = InputEvent::Type;

class SdlScreenInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The backend stamps each event on the platform's clock, as the program's install gives it.
        platform::InstallClock(&platform::posix::SteadyClock());
        std::string why;
        ASSERT_TRUE(Screen().Open(why)) << why;
        Screen().Show();
        ASSERT_TRUE(Screen().EnterFullScreen());
        ASSERT_NE(Window(), nullptr);
        SDL_GetWindowSize(Window(), &m_width, &m_height);
        // The first present fits the picture to the window.
        platform::Framebuffer screen(platform::kScreenWidth, platform::kScreenHeight);
        Screen().Present(screen, {RECT{0, 0, platform::kScreenWidth, platform::kScreenHeight}});
        Drain();
    }
    void TearDown() override { Screen().Close(); }

    static platform::sdl::SdlScreen& Screen() { return platform::sdl::TheSdlScreen(); }
    // The backend's one window; SDL numbers windows on from 1 over the runs.
    static SDL_Window* Window() {
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        return nullptr;
    }

    // Every event the backend gives until it has had none for a while.
    static std::vector<InputEvent> Drain() {
        std::vector<InputEvent> events;
        auto quietSince = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(100)) {
            InputEvent e;
            if (Screen().PollEvent(e)) {
                events.push_back(e);
                quietSince = std::chrono::steady_clock::now();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return events;
    }
    static int Count(const std::vector<InputEvent>& events, T type) {
        int n = 0;
        for (const InputEvent& e : events) n += e.type == type;
        return n;
    }

    // The device pixel at the middle of screen pixel (x, y): the monitor is
    // 1920 x 1080, the picture 1440 x 1080 from x = 240.
    static int DeviceX(int x) { return 240 + static_cast<int>((x + 0.5) * 1.40625); }
    static int DeviceY(int y) { return static_cast<int>((y + 0.5) * 1.40625); }

    int m_width = 0, m_height = 0;
};

TEST_F(SdlScreenInput, TheWindowCoversTheMonitorWithoutAWindowManager) {
    EXPECT_EQ(m_width, 1920);
    EXPECT_EQ(m_height, 1080);
}

TEST_F(SdlScreenInput, AWindowCloseAndTheQuitAfterItAreOneCloseRequest) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(Window());
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Count(Drain(), T::CloseRequested), 1);
}

TEST_F(SdlScreenInput, AMouseClickLandsOnTheScreenPixelUnderIt) {
    struct Case {
        int deviceX, deviceY;
        bool delivered;
        int x, y;
    };
    const Case cases[] = {
        {DeviceX(300), DeviceY(300), true, 300, 300},  {240, 0, true, 0, 0},  {1679, 1079, true, 1023, 767},
        {239, 500, false, 0, 0},                       {1680, 500, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deviceX) + "," + std::to_string(c.deviceY));
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.windowID = SDL_GetWindowID(Window());
        down.button.button = SDL_BUTTON_LEFT;
        down.button.x = c.deviceX;
        down.button.y = c.deviceY;
        SDL_PushEvent(&down);
        std::vector<InputEvent> events = Drain();
        ASSERT_EQ(Count(events, T::ButtonDown), c.delivered ? 1 : 0);
        if (!c.delivered) continue;
        EXPECT_EQ(events.back().x, c.x);
        EXPECT_EQ(events.back().y, c.y);
    }
}

TEST_F(SdlScreenInput, ATapIsOneClickAtItsPlace) {
    SDL_Event finger{};
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = static_cast<float>(DeviceX(300) + 0.5) / 1920;
    finger.tfinger.y = static_cast<float>(DeviceY(200) + 0.5) / 1080;
    finger.type = SDL_FINGERDOWN;
    SDL_PushEvent(&finger);
    // What SDL makes of a touch for programs that take mouse events only.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = DeviceX(300);
    mouse.button.y = DeviceY(200);
    SDL_PushEvent(&mouse);
    // A second finger on the page meanwhile is not a second click.
    SDL_Event other = finger;
    other.tfinger.fingerId = 8;
    other.tfinger.x = 0.5f;
    SDL_PushEvent(&other);
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    std::vector<InputEvent> events = Drain();
    EXPECT_EQ(Count(events, T::ButtonDown), 1);
    EXPECT_EQ(Count(events, T::ButtonUp), 1);
    for (const InputEvent& e : events) {
        if (e.type != T::MouseMove && e.type != T::ButtonDown && e.type != T::ButtonUp) continue;
        EXPECT_EQ(e.x, 300);
        EXPECT_EQ(e.y, 200);
    }
}

// A virtual controller plugged in while the screen is open, as a child plugs one in.
class SdlGamepad : public SdlScreenInput {
protected:
    void SetUp() override {
        SdlScreenInput::SetUp();
        // The window of a bare X server need not have the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "test gamepad";
        m_index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(m_index, 0) << SDL_GetError();
        m_joystick = SDL_JoystickOpen(m_index);
        ASSERT_NE(m_joystick, nullptr) << SDL_GetError();
        Drain();
    }
    void TearDown() override {
        if (m_joystick) SDL_JoystickClose(m_joystick);
        if (m_index >= 0 && SDL_JoystickIsVirtual(m_index)) SDL_JoystickDetachVirtual(m_index);
        SdlScreenInput::TearDown();
    }

    // The gamepad keys that went down (+key) and up (-key), in order.
    static std::vector<int> Keys(const std::vector<InputEvent>& events) {
        std::vector<int> keys;
        for (const InputEvent& e : events)
            if (e.type == T::KeyDown || e.type == T::KeyUp)
                keys.push_back(e.type == T::KeyDown ? static_cast<int>(e.virtualKey) : -static_cast<int>(e.virtualKey));
        return keys;
    }
    std::vector<int> Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(m_joystick, button, down);
        return Keys(Drain());
    }
    std::vector<int> Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(m_joystick, axis, value);
        return Keys(Drain());
    }

    int m_index = -1;
    SDL_Joystick* m_joystick = nullptr;
};

TEST_F(SdlGamepad, ButtonsAndThePadBecomeGamepadKeys) {
    struct Case {
        SDL_GameControllerButton button;
        UINT key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, VK_GAMEPAD_A},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_GAMEPAD_DPAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_GAMEPAD_DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_GAMEPAD_DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_GAMEPAD_DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, VK_GAMEPAD_LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, VK_GAMEPAD_RIGHT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_START, VK_GAMEPAD_MENU},
        {SDL_CONTROLLER_BUTTON_BACK, VK_GAMEPAD_VIEW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int key = static_cast<int>(c.key);
        EXPECT_EQ(Button(c.button, true), std::vector<int>{key});
        EXPECT_EQ(Button(c.button, false), std::vector<int>{-key});
    }
}

TEST_F(SdlGamepad, TheStickAndTheTriggersPressPastHalfWayAndLetGoUnderAQuarter) {
    struct Case {
        const char* what;
        SDL_GameControllerAxis axis;
        Sint16 value;
        std::vector<int> keys;
    };
    const int right = VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT, left = VK_GAMEPAD_LEFT_THUMBSTICK_LEFT;
    const int up = VK_GAMEPAD_LEFT_THUMBSTICK_UP, trigger = VK_GAMEPAD_RIGHT_TRIGGER;
    const Case steps[] = {
        {"a little right: nothing", SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},
        {"past half way right", SDL_CONTROLLER_AXIS_LEFTX, 30000, {right}},
        {"further: still the one press", SDL_CONTROLLER_AXIS_LEFTX, 32767, {}},
        {"back to a third: still held", SDL_CONTROLLER_AXIS_LEFTX, 11000, {}},
        {"straight over to the left", SDL_CONTROLLER_AXIS_LEFTX, -30000, {-right, left}},
        {"back to the middle", SDL_CONTROLLER_AXIS_LEFTX, 0, {-left}},
        {"up", SDL_CONTROLLER_AXIS_LEFTY, -20000, {up}},
        {"up let go", SDL_CONTROLLER_AXIS_LEFTY, -100, {-up}},
        // A virtual trigger's whole range is the trigger's travel.
        {"the right trigger half pulled: nothing", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -8000, {}},
        {"the right trigger pulled", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {trigger}},
        {"and let go", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN, {-trigger}},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Axis(c.axis, c.value), c.keys);
    }
}

TEST_F(SdlGamepad, UnpluggedWhileHeldLetsGoAndPluggedAgainWorks) {
    EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_A, true), std::vector<int>{static_cast<int>(VK_GAMEPAD_A)});
    SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(m_index), 0);
    EXPECT_EQ(Keys(Drain()), std::vector<int>{-static_cast<int>(VK_GAMEPAD_A)});
    SetUp();
    EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_B, true), std::vector<int>{static_cast<int>(VK_GAMEPAD_B)});
}

}  // namespace
