// The screen the windows draw on, whether the machine's display is open,
// and the part of the screen not yet presented on it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/display/screen_backend.h"
#include "platform/ui/dirty_rects.h"
#include "platform/gdi/framebuffer.h"

namespace platform::ui {

class ScreenArea {
public:
    // Opens the machine's display once; false, with why, when there is none.
    bool Open(std::string& why);
    void Close();
    // Any thread.
    bool IsOpen() const { return m_open; }
    // The display while it is open, else null.
    ScreenBackend* Backend() { return m_open ? &CurrentScreen() : nullptr; }
    // Shows the display the first time a top-level window shows; true then.
    bool ShowFirstTime();
    // The desktop minimized the display's window.
    bool Minimized() const { return m_minimized; }
    void SetMinimized(bool minimized) { m_minimized = minimized; }
    // Brings a minimized window back.
    void Restore();

    Framebuffer& Pixels() { return m_screen; }
    const Framebuffer& Pixels() const { return m_screen; }
    void NoteDrawn(const RECT& screenRect);
    // The display lost what it showed.
    void NoteAllLost();
    // Presents what changed; drawing that is not idle presents at most
    // every 15 ms.
    void Present(bool idle);

    void Reset();

private:
    std::atomic<bool> m_open{false};
    bool m_shownOnce = false;
    bool m_minimized = false;
    Framebuffer m_screen{kScreenWidth, kScreenHeight};
    DirtyRects m_dirty;
    uint64_t m_lastPresentMs = 0;
};

ScreenArea& Display();

}  // namespace platform::ui
