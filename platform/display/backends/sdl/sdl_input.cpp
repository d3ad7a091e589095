// The real screen's input: SDL's events as the window system's, positions
// mapped from the device back to screen pixels.
#include <algorithm>
#include <chrono>

#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/display/backends/sdl/x11_watch.h"
#include "platform/kernel/clock.h"

namespace platform::sdl {

namespace {

constexpr uint64_t kPumpIntervalMs = 1;

// Three bytes at most per code point keeps the text events of the keyboard.
void DecodeUtf8(const char* s, std::deque<InputEvent>& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        uint32_t cp = *p;
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        cp &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        ++p;
        for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
        InputEvent e;
        e.type = InputEvent::Type::Char;
        e.character = cp;
        out.push_back(e);
    }
}

int ButtonOf(uint8_t sdlButton) {
    return sdlButton == SDL_BUTTON_LEFT ? 1 : sdlButton == SDL_BUTTON_RIGHT ? 3 : 2;
}

}  // namespace

void SdlScreen::Push(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    m_events.push_back(e);
}

void SdlScreen::PushMouse(InputEvent::Type type, int windowX, int windowY, int button) {
    int x = windowX, y = windowY;
    if (m_scaler) {
        // Window points to device pixels, for a compositor that scales.
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        int dx = w > 0 ? static_cast<int>(static_cast<int64_t>(windowX) * m_scaler->DeviceWidth() / w) : windowX;
        int dy = h > 0 ? static_cast<int>(static_cast<int64_t>(windowY) * m_scaler->DeviceHeight() / h) : windowY;
        // A release on the black bars still ends the press, at the nearest edge.
        if (type == InputEvent::Type::ButtonUp) {
            const RECT& p = m_scaler->Picture();
            dx = std::clamp(dx, static_cast<int>(p.left), static_cast<int>(p.right) - 1);
            dy = std::clamp(dy, static_cast<int>(p.top), static_cast<int>(p.bottom) - 1);
        }
        std::optional<POINT> at = m_scaler->ScreenPointOf(dx, dy);
        if (!at) return;  // on the black bars
        x = at->x;
        y = at->y;
    } else if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) {
        return;
    }
    m_mouse = POINT{x, y};
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    m_events.push_back(e);
}

void SdlScreen::TranslateWindowEvent(const SDL_WindowEvent& e) {
    using T = InputEvent::Type;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Push(T::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Push(T::FocusLost); break;
        case SDL_WINDOWEVENT_MINIMIZED: Push(T::Minimized); break;
        case SDL_WINDOWEVENT_RESTORED: Push(T::Restored); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: Push(T::Exposed); break;
        case SDL_WINDOWEVENT_CLOSE:
            m_closeSent = true;
            Push(T::CloseRequested);
            break;
        default: break;
    }
}

void SdlScreen::TranslateTouch(const SDL_TouchFingerEvent& e) {
    using T = InputEvent::Type;
    // The first finger down is the mouse until it lifts; others are ignored.
    if (e.type == SDL_FINGERDOWN && m_finger == -1) m_finger = e.fingerId;
    if (e.fingerId != m_finger) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const int x = static_cast<int>(e.x * static_cast<float>(w)), y = static_cast<int>(e.y * static_cast<float>(h));
    if (e.type == SDL_FINGERDOWN) {
        PushMouse(T::MouseMove, x, y, 0);
        PushMouse(T::ButtonDown, x, y, 1);
    } else if (e.type == SDL_FINGERMOTION) {
        PushMouse(T::MouseMove, x, y, 0);
    } else {
        PushMouse(T::ButtonUp, x, y, 1);
        m_finger = -1;
    }
}

void SdlScreen::Translate(const SDL_Event& e) {
    const size_t before = m_events.size();
    TranslateEvent(e);
    // SDL stamps an event when it reads it from the display; how long ago
    // that was tells when it was made on the program's clock.
    const uint64_t now = CurrentClock().NowMs();
    const uint32_t age = SDL_GetTicks() - e.common.timestamp;
    for (size_t i = before; i < m_events.size(); ++i) m_events[i].atMs = now > age ? now - age : 1;
}

void SdlScreen::TranslateEvent(const SDL_Event& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) PushMouse(T::MouseMove, e.motion.x, e.motion.y, 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            PushMouse(e.type == SDL_MOUSEBUTTONDOWN ? T::ButtonDown : T::ButtonUp, e.button.x, e.button.y,
                      ButtonOf(e.button.button));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateTouch(e.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            UINT vk = VirtualKeyOf(e.key.keysym.sym);
            if (!vk) break;
            InputEvent k;
            k.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            k.virtualKey = vk;
            m_events.push_back(k);
            // Keys whose characters the text events do not carry.
            if (e.type == SDL_KEYDOWN && (vk == 0x0D || vk == 0x1B || vk == 0x08 || vk == 0x09)) {
                InputEvent c;
                c.type = T::Char;
                c.character = vk;
                m_events.push_back(c);
            }
            break;
        }
        case SDL_TEXTINPUT: DecodeUtf8(e.text.text, m_events); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: TranslateGamepad(e); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(e.window); break;
        case SDL_DISPLAYEVENT:
            // A monitor came, went or turned: cover the primary one again.
            CoverMonitor();
            Push(T::Exposed);
            break;
        case SDL_SYSWMEVENT:
            if (NoteX11Event(*e.syswm.msg)) {
                CoverMonitor();
                Push(T::Exposed);
            }
            break;
        case SDL_QUIT:
            // Comes after a window's close, which was the request already;
            // on its own it is one.
            if (!m_closeSent) Push(T::CloseRequested);
            m_closeSent = true;
            break;
        default: break;
    }
}

bool SdlScreen::PollEvent(InputEvent& event) {
    if (m_events.empty() && !NoteGone()) {
        // The fill asks for a message per pixel; asking X that often costs
        // more than the fill itself.
        uint64_t now = SDL_GetTicks64();
        if (now - m_lastPumpTicks >= kPumpIntervalMs) {
            m_lastPumpTicks = now;
            SDL_Event e;
            while (!NoteGone() && SDL_PollEvent(&e)) Translate(e);
        }
    }
    if (m_events.empty() && NoteGone() && !m_closeSent) {
        // Nothing can be shown any more: close as the window manager would,
        // so the page is saved and the program ends as after Quit.
        m_closeSent = true;
        Push(InputEvent::Type::CloseRequested);
    }
    if (m_events.empty()) return false;
    event = m_events.front();
    m_events.pop_front();
    return true;
}

void SdlScreen::WaitForEvent(int timeoutMs) {
    if (!m_events.empty()) return;
    if (NoteGone()) {
        std::unique_lock lock(m_goneLock);
        auto woken = [this] { return m_goneWoken; };
        if (timeoutMs < 0) m_goneWake.wait(lock, woken);
        else m_goneWake.wait_for(lock, std::chrono::milliseconds(timeoutMs), woken);
        m_goneWoken = false;
        return;
    }
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    if (got) Translate(e);
    // After a wait that timed out, SDL has just looked: asking X again at
    // once would find nothing and costs more than the wait.
    m_lastPumpTicks = got ? 0 : SDL_GetTicks64();
}

void SdlScreen::Wake() {
    {
        std::lock_guard lock(m_goneLock);
        m_goneWoken = true;
        m_goneWake.notify_all();
    }
    if (m_gone) return;
    SDL_Event e{};
    e.type = m_wakeEvent;
    SDL_PushEvent(&e);
}

}  // namespace platform::sdl
