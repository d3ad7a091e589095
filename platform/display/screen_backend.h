// What the window system needs from the machine's display: one real window
// that shows the 1024 x 768 screen, its input, and the mouse pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/framebuffer.h"
#include "platform/win/types.h"

namespace platform {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

struct InputEvent {
    enum class Type {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        Char,
        FocusGained,
        FocusLost,
        Minimized,
        Restored,
        Exposed,
        CloseRequested,
    };
    Type type = Type::MouseMove;
    int x = 0;             // screen pixels, for mouse events
    int y = 0;
    int button = 1;        // 1 left, 2 middle, 3 right
    UINT virtualKey = 0;   // key events; a gamepad's buttons, pad, left stick and triggers as VK_GAMEPAD_*
    uint32_t character = 0;  // Char events: a code point
    // When the input was made, on the clock's scale; 0 when not known.
    uint64_t atMs = 0;
};

// A monochrome cursor as the window system keeps it; backends hang their own
// data on it.
struct CursorShape {
    enum class Kind { Arrow, Wait, Bitmap };
    Kind kind = Kind::Arrow;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint8_t> andPlane;  // 1 bit a pixel, rows of width / 8 bytes
    std::vector<uint8_t> xorPlane;
    void* backendData = nullptr;
};

class ScreenBackend {
public:
    virtual ~ScreenBackend() = default;

    // Makes the real window, not yet shown. False when there is no display;
    // `why` then says why in one line.
    virtual bool Open(std::string& why) = 0;
    virtual void Close() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsMinimized() = 0;
    virtual void Restore() = 0;
    // Brings the window to the front; the token is a desktop activation
    // token passed on by another process, possibly empty.
    virtual void Raise(const std::string& activationToken) = 0;

    // Covers the monitor with the screen; false when the desktop refuses.
    virtual bool EnterFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;

    // Shows the `changed` rectangles of the screen (within it, not empty, in
    // no order). Called at most once per queue round.
    virtual void Present(const Framebuffer& screen, const std::vector<RECT>& changed) = 0;

    virtual void SetCursor(CursorShape* shape) = 0;
    virtual void ForgetCursor(CursorShape* shape) = 0;
    virtual POINT CursorPos() = 0;
    virtual void SetIcon(const Framebuffer& icon) = 0;
    // The default beep; may come before Open.
    virtual void Beep() = 0;
    // Takes every key, the desktop's shortcuts too, while the window has the
    // focus; false gives them back. Only after Open.
    virtual void GrabKeyboard(bool grab) = 0;

    // Input: PollEvent takes one waiting event; WaitForEvent returns when an
    // event waits, Wake was called, or timeoutMs passed on the platform clock
    // (-1: no time limit). Wake may be called from any thread.
    virtual bool PollEvent(InputEvent& event) = 0;
    virtual void WaitForEvent(int timeoutMs) = 0;
    virtual void Wake() = 0;
};

ScreenBackend& CurrentScreen();
void InstallScreen(ScreenBackend* screen);

}  // namespace platform
