// The real screen: one SDL window showing the 1024 x 768 screen, scaled to
// the monitor with its aspect ratio kept, and its input.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/display/screen_backend.h"
#include "platform/display/sharp_scaler.h"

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
    void Present(const Framebuffer& screen, const std::vector<RECT>& changed) override;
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
    // An event of SDL's as ours, stamped with when it was made.
    void Translate(const SDL_Event& e);
    void TranslateEvent(const SDL_Event& e);
    void TranslateWindowEvent(const SDL_WindowEvent& e);
    void TranslateTouch(const SDL_TouchFingerEvent& e);
    void TranslateGamepad(const SDL_Event& e);
    void OpenGamepads();
    void CloseGamepads();
    // A gamepad key going down or up, once for each change.
    void PushGamepadKey(UINT key, bool down);
    void Push(InputEvent::Type type);
    void PushMouse(InputEvent::Type type, int windowX, int windowY, int button);
    // Covers the primary monitor: full-screen where a window manager runs,
    // else the window itself set to the monitor's bounds.
    void CoverMonitor();
    // The scaler for the window's surface as it is now; rebuilt on a change.
    bool FitScaler(SDL_Surface* surface);
    // The window cannot be shown any more: one close request, then no SDL
    // video calls at all.
    bool NoteGone();
    SDL_Cursor* CursorFor(CursorShape* shape);

    SDL_Window* m_window = nullptr;
    std::optional<SharpScaler> m_scaler;
    std::vector<uint32_t> m_staging;  // for a surface that is not 0x00RRGGBB
    std::vector<SDL_Rect> m_deviceRects;  // what one present hands to the window
    bool m_onX11 = false;
    bool m_coverByHand = false;  // no window manager: we size the window
    bool m_fullScreen = false;
    std::atomic<bool> m_gone{false};
    bool m_closeSent = false;
    SDL_FingerID m_finger = -1;  // the one finger that acts as the mouse
    bool m_gamepadsOn = false;
    std::vector<SDL_GameController*> m_gamepads;
    std::vector<UINT> m_gamepadKeysDown;
    std::deque<InputEvent> m_events;
    uint64_t m_lastPumpTicks = 0;
    uint32_t m_wakeEvent = 0;
    POINT m_mouse{0, 0};
    CursorShape* m_cursor = nullptr;
    // Wakes a wait once the window is gone and SDL is no longer asked.
    std::mutex m_goneLock;
    std::condition_variable m_goneWake;
    bool m_goneWoken = false;
};

SdlScreen& TheSdlScreen();

// SIGTERM, SIGINT, SIGHUP and SIGUSR1 become close requests on the UI thread. Call
// before any other thread starts.
void RouteCloseSignals();

// Virtual-key code of an SDL key, 0 when the program has no use for it.
UINT VirtualKeyOf(SDL_Keycode key);

}  // namespace platform::sdl
