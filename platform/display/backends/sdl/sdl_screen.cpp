// The real screen backend on SDL2.
#include "platform/display/backends/sdl/sdl_screen.h"

#include <cstdlib>

#include "platform/audio/backends/sdl/sdl_audio_output.h"
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"
#include "platform/kernel/backends/posix/steady_clock.h"
#include "platform/midi/backends/sdl/real_midi_devices.h"
#include "platform/mmtimer/backends/posix/timer_thread.h"
#include "platform/printing/backends/cups/cups_printers.h"
#include "platform/sound/stream_sound_output.h"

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

}  // namespace

bool SdlScreen::Open(std::string& why) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Without a desktop SDL falls back to drivers that show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") {
        why = "cannot open a window: no X server or Wayland compositor to show it on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_window = SDL_CreateWindow("Tintwell 17", 0, 0, kScreenWidth, kScreenHeight,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, 0);
    if (m_renderer) {
        SDL_RenderSetLogicalSize(m_renderer, kScreenWidth, kScreenHeight);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight);
    }
    if (!m_texture) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    m_wakeEvent = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    return true;
}

void SdlScreen::Close() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    m_texture = nullptr;
    m_renderer = nullptr;
    m_window = nullptr;
    m_lastScreen = nullptr;
    m_events.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlScreen::Show() {
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
}

void SdlScreen::Hide() { SDL_HideWindow(m_window); }

bool SdlScreen::IsMinimized() { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlScreen::Restore() { SDL_RestoreWindow(m_window); }

void SdlScreen::Raise(const std::string& activationToken) {
    // The compositor lets a window come forward for the token of the
    // process that asked.
    if (!activationToken.empty()) setenv("XDG_ACTIVATION_TOKEN", activationToken.c_str(), 1);
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
}

bool SdlScreen::EnterFullScreen() {
    return SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void SdlScreen::LeaveFullScreen() {
    SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowPosition(m_window, 0, 0);
}

void SdlScreen::Present(const Framebuffer& screen, const RECT& changed) {
    m_lastScreen = &screen;
    SDL_Rect r{changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top};
    const uint32_t* first = screen.pixels.data() + static_cast<size_t>(changed.top) * screen.width + changed.left;
    SDL_UpdateTexture(m_texture, &r, first, screen.width * 4);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

SDL_Cursor* SdlScreen::CursorFor(CursorShape* shape) {
    if (shape->backendData) return static_cast<SDL_Cursor*>(shape->backendData);
    SDL_Cursor* cursor = nullptr;
    if (shape->kind == CursorShape::Kind::Arrow) {
        cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    } else if (shape->kind == CursorShape::Kind::Wait) {
        cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    } else {
        // Our planes say: and 1 keeps the screen, and 0 paints xor's colour.
        // SDL's say: mask 1 paints, data 1 is black.
        std::vector<uint8_t> data(shape->andPlane.size()), mask(shape->andPlane.size());
        for (size_t i = 0; i < data.size(); ++i) {
            uint8_t a = shape->andPlane[i], x = shape->xorPlane[i];
            mask[i] = static_cast<uint8_t>(~a);
            data[i] = static_cast<uint8_t>((a & x) | (~a & ~x));
        }
        cursor = SDL_CreateCursor(data.data(), mask.data(), shape->width, shape->height, shape->hotX, shape->hotY);
    }
    shape->backendData = cursor;
    return cursor;
}

void SdlScreen::SetCursor(CursorShape* shape) {
    if (!shape) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    if (SDL_Cursor* cursor = CursorFor(shape)) SDL_SetCursor(cursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlScreen::ForgetCursor(CursorShape* shape) {
    if (shape->backendData) SDL_FreeCursor(static_cast<SDL_Cursor*>(shape->backendData));
    shape->backendData = nullptr;
}

void SdlScreen::SetIcon(const Framebuffer& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void SdlScreen::Push(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    m_events.push_back(e);
}

void SdlScreen::PushMouse(InputEvent::Type type, int x, int y, int button) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;  // on the black bars
    m_mouse = POINT{x, y};
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    m_events.push_back(e);
}

void SdlScreen::Translate(const SDL_Event& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_MOUSEMOTION: PushMouse(T::MouseMove, e.motion.x, e.motion.y, 0); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 3 : 2;
            PushMouse(e.type == SDL_MOUSEBUTTONDOWN ? T::ButtonDown : T::ButtonUp, e.button.x, e.button.y, button);
            break;
        }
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
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Push(T::FocusGained); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Push(T::FocusLost); break;
                case SDL_WINDOWEVENT_MINIMIZED: Push(T::Minimized); break;
                case SDL_WINDOWEVENT_RESTORED: Push(T::Restored); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: Push(T::Exposed); break;
                case SDL_WINDOWEVENT_CLOSE: Push(T::CloseRequested); break;
                default: break;
            }
            break;
        case SDL_QUIT: Push(InputEvent::Type::CloseRequested); break;
        default: break;
    }
}

bool SdlScreen::PollEvent(InputEvent& event) {
    if (m_events.empty()) {
        // The fill asks for a message per pixel; asking X that often costs
        // more than the fill itself.
        uint64_t now = SDL_GetTicks64();
        if (now - m_lastPumpTicks >= kPumpIntervalMs) {
            m_lastPumpTicks = now;
            SDL_Event e;
            while (SDL_PollEvent(&e)) Translate(e);
        }
    }
    if (m_events.empty()) return false;
    event = m_events.front();
    m_events.pop_front();
    return true;
}

void SdlScreen::WaitForEvent(int timeoutMs) {
    if (!m_events.empty()) return;
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    if (got) Translate(e);
    m_lastPumpTicks = 0;
}

void SdlScreen::Wake() {
    SDL_Event e{};
    e.type = m_wakeEvent;
    SDL_PushEvent(&e);
}

SdlScreen& TheSdlScreen() {
    static SdlScreen screen;
    return screen;
}

void InstallBackends() {
    RouteCloseSignals();
    InstallScreen(&TheSdlScreen());
    InstallClock(&posix::SteadyClock());
    InstallTextRasterizer(&TtfTextRasterizer());
    audio::InstallAudioOutput(&SdlAudioOutput());
    InstallMidiDevices(&RealMidiDevices());
    InstallTimerDriver(&posix::TimerThread());
    sound::InstallSoundOutput(&sound::TheStreamSoundOutput());
    printing::InstallPrinterDriver(&cups::CupsPrinters());
}

}  // namespace platform::sdl
