// The tests' screen: no real window; input that a test injects, presents and
// cursors that a test inspects, and a way to wait until the program is idle.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/display/screen_backend.h"

namespace platform::headless {

class HeadlessScreen final : public ScreenBackend {
public:
    // Test side; any thread.
    void Inject(const InputEvent& event);
    void MoveMouse(int x, int y);
    void Click(int x, int y);
    void PressKey(UINT virtualKey, uint32_t character = 0);
    void TypeCharacter(uint32_t character);
    // Moves the virtual clock on and lets the program see it.
    void AdvanceTime(uint32_t ms);
    // Blocks until the program waits for input with nothing left to do.
    // False when that does not happen within a few seconds of real time.
    bool WaitUntilIdle();
    // The program's entry point returned: nothing will wait any more.
    void NoteProgramEnded();

    void RefuseOpen(bool refuse) { m_refuseOpen = refuse; }
    void RefuseFullScreen(bool refuse) { m_refuseFullScreen = refuse; }
    void Reset();

    bool IsOpen() const { return m_open; }
    bool IsShown() const { return m_shown; }
    bool IsFullScreen() const { return m_fullScreen; }
    bool IsMinimizedNow() const { return m_minimized; }
    int PresentCount() const { return m_presents; }
    // What the last present covered: its rectangles' bounds, and the
    // rectangles themselves.
    RECT LastPresented() const { return m_lastPresented; }
    const std::vector<RECT>& LastPresentedRects() const { return m_lastPresentedRects; }
    // The screen as a monitor would show it: only what was presented.
    const Framebuffer& Shown() const { return m_shownPixels; }
    // Pixels presented since the display opened.
    int64_t PresentedPixels() const { return m_presentedPixels; }
    const CursorShape* Cursor() const { return m_cursor; }
    int RaiseCount() const { return m_raises; }
    const std::string& LastActivationToken() const { return m_lastToken; }
    int BeepCount() const { return m_beeps; }
    const Framebuffer& Icon() const { return m_icon; }
    bool IsKeyboardGrabbed() const { return m_keyboardGrabbed; }
    void Minimize() { m_minimized = true; Inject(InputEvent{InputEvent::Type::Minimized}); }

    // Backend side.
    bool Open(std::string& why) override;
    void Close() override;
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsMinimized() override { return m_minimized; }
    void Restore() override { m_minimized = false; }
    void Raise(const std::string& activationToken) override;
    bool EnterFullScreen() override;
    void LeaveFullScreen() override { m_fullScreen = false; }
    void Present(const Framebuffer& screen, const std::vector<RECT>& changed) override;
    void SetCursor(CursorShape* shape) override { m_cursor = shape; }
    void ForgetCursor(CursorShape* shape) override;
    POINT CursorPos() override;
    void SetIcon(const Framebuffer& icon) override { m_icon = icon; }
    void GrabKeyboard(bool grab) override { m_keyboardGrabbed = grab; }
    void Beep() override { ++m_beeps; }
    bool PollEvent(InputEvent& event) override;
    void WaitForEvent(int timeoutMs) override;
    void Wake() override;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<InputEvent> m_events;
    bool m_wake = false;
    bool m_waiting = false;
    bool m_ended = false;
    POINT m_mouse{0, 0};

    bool m_refuseOpen = false;
    bool m_refuseFullScreen = false;
    bool m_open = false;
    bool m_shown = false;
    bool m_fullScreen = false;
    bool m_minimized = false;
    int m_presents = 0;
    RECT m_lastPresented{};
    std::vector<RECT> m_lastPresentedRects;
    Framebuffer m_shownPixels{kScreenWidth, kScreenHeight};
    int64_t m_presentedPixels = 0;
    CursorShape* m_cursor = nullptr;
    int m_raises = 0;
    std::string m_lastToken;
    int m_beeps = 0;
    Framebuffer m_icon;
    bool m_keyboardGrabbed = false;
};

HeadlessScreen& TheHeadlessScreen();

}  // namespace platform::headless
