// The real screen: one SDL window showing the 1024 x 768 screen, scaled to
// the monitor with its aspect ratio kept, and its input.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/display/backends/sdl/install.h"
#include "platform/display/screen_backend.h"

namespace platform::sdl {

class SdlScreen final : public ScreenBackend {
public:
    bool Open(std::string& why) override;
    void Close() override;
    void Show() override;
    void Hide() override;
    bool IsMinimized() override;
    void Restore() override;
    void Raise(const std::string& activationToken) override;
    bool EnterFullScreen() override;
    void LeaveFullScreen() override;
    void Present(const Framebuffer& screen, const RECT& changed) override;
    void SetCursor(CursorShape* shape) override;
    void ForgetCursor(CursorShape* shape) override;
    POINT CursorPos() override { return m_mouse; }
    void SetIcon(const Framebuffer& icon) override;
    void Beep() override {}
    void GrabKeyboard(bool grab) override;
    bool PollEvent(InputEvent& event) override;
    void WaitForEvent(int timeoutMs) override;
    void Wake() override;

private:
    void Translate(const SDL_Event& e);
    void Push(InputEvent::Type type);
    void PushMouse(InputEvent::Type type, int x, int y, int button);
    SDL_Cursor* CursorFor(CursorShape* shape);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    const Framebuffer* m_lastScreen = nullptr;
    std::deque<InputEvent> m_events;
    uint64_t m_lastPumpTicks = 0;
    uint32_t m_wakeEvent = 0;
    POINT m_mouse{0, 0};
};

SdlScreen& TheSdlScreen();

// SIGTERM, SIGINT and SIGHUP become close requests on the UI thread. Call
// before any other thread starts.
void RouteCloseSignals();

// Virtual-key code of an SDL key, 0 when the program has no use for it.
UINT VirtualKeyOf(SDL_Keycode key);

}  // namespace platform::sdl
