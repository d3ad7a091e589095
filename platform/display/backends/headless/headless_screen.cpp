// The tests' screen backend.
#include "platform/display/backends/headless/headless_screen.h"

#include <algorithm>
#include <chrono>

#include "platform/kernel/backends/headless/virtual_clock.h"

namespace platform::headless {

void HeadlessScreen::Inject(const InputEvent& event) {
    InputEvent stamped = event;
    if (!stamped.atMs) stamped.atMs = TheVirtualClock().NowMs();
    std::lock_guard lock(m_lock);
    m_events.push_back(stamped);
    m_changed.notify_all();
}

void HeadlessScreen::MoveMouse(int x, int y) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.x = x;
    e.y = y;
    Inject(e);
}

void HeadlessScreen::Click(int x, int y) {
    MoveMouse(x, y);
    InputEvent e;
    e.x = x;
    e.y = y;
    e.type = InputEvent::Type::ButtonDown;
    Inject(e);
    e.type = InputEvent::Type::ButtonUp;
    Inject(e);
}

void HeadlessScreen::PressKey(UINT virtualKey, uint32_t character) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.virtualKey = virtualKey;
    Inject(e);
    // The character goes between key down and key up; with 0 the key sends none.
    if (character) TypeCharacter(character);
    e.type = InputEvent::Type::KeyUp;
    Inject(e);
}

void HeadlessScreen::TypeCharacter(uint32_t character) {
    InputEvent e;
    e.type = InputEvent::Type::Char;
    e.character = character;
    Inject(e);
}

void HeadlessScreen::AdvanceTime(uint32_t ms) {
    // The clock moves before the wake, so the woken program already reads the new time.
    TheVirtualClock().Advance(ms);
    Wake();
}

bool HeadlessScreen::WaitUntilIdle() {
    std::unique_lock lock(m_lock);
    // m_waiting alone is not enough: it stays true after an event or a wake arrives, until the
    // sleeping thread has the lock again.
    return m_changed.wait_for(lock, std::chrono::seconds(10),
                              [this] { return m_ended || (m_waiting && m_events.empty() && !m_wake); });
}

void HeadlessScreen::NoteProgramEnded() {
    std::lock_guard lock(m_lock);
    m_ended = true;
    m_changed.notify_all();
}

void HeadlessScreen::Reset() {
    std::lock_guard lock(m_lock);
    m_events.clear();
    m_wake = false;
    m_ended = false;
    m_mouse = POINT{0, 0};
    m_refuseOpen = m_refuseFullScreen = false;
    m_open = m_shown = m_fullScreen = m_minimized = false;
    m_presents = 0;
    m_lastPresented = RECT{};
    m_lastPresentedRects.clear();
    m_shownPixels = Framebuffer(kScreenWidth, kScreenHeight);
    m_presentedPixels = 0;
    m_cursor = nullptr;
    m_raises = 0;
    m_lastToken.clear();
    m_beeps = 0;
    m_keyboardGrabbed = false;
    m_icon = Framebuffer{};
}

bool HeadlessScreen::Open(std::string& why) {
    if (m_refuseOpen) {
        why = "cannot open a window: no display";
        return false;
    }
    m_open = true;
    return true;
}

void HeadlessScreen::Close() {
    m_open = m_shown = m_fullScreen = false;
}

void HeadlessScreen::Raise(const std::string& activationToken) {
    ++m_raises;
    m_lastToken = activationToken;
}

bool HeadlessScreen::EnterFullScreen() {
    if (m_refuseFullScreen) return false;
    m_fullScreen = true;
    return true;
}

void HeadlessScreen::Present(const Framebuffer& screen, const std::vector<RECT>& changed) {
    ++m_presents;
    m_lastPresented = RECT{};
    m_lastPresentedRects = changed;
    for (const RECT& r : changed) {
        m_lastPresented = Union(m_lastPresented, r);
        m_presentedPixels += int64_t{r.right - r.left} * (r.bottom - r.top);
        for (int y = r.top; y < r.bottom; ++y)
            std::copy_n(&screen.pixels[static_cast<size_t>(y) * screen.width + r.left], r.right - r.left,
                        &m_shownPixels.pixels[static_cast<size_t>(y) * m_shownPixels.width + r.left]);
    }
}

void HeadlessScreen::ForgetCursor(CursorShape* shape) {
    if (m_cursor == shape) m_cursor = nullptr;
}

POINT HeadlessScreen::CursorPos() {
    std::lock_guard lock(m_lock);
    return m_mouse;
}

bool HeadlessScreen::PollEvent(InputEvent& event) {
    std::lock_guard lock(m_lock);
    if (m_events.empty()) return false;
    event = m_events.front();
    m_events.pop_front();
    // The position follows events as they are taken, not as they are injected, so CursorPos agrees
    // with what the program has read so far.
    if (event.type == InputEvent::Type::MouseMove || event.type == InputEvent::Type::ButtonDown ||
        event.type == InputEvent::Type::ButtonUp)
        m_mouse = POINT{event.x, event.y};
    return true;
}

void HeadlessScreen::WaitForEvent(int) {
    // Time moves only when the test moves it, so a timeout never ends a wait.
    std::unique_lock lock(m_lock);
    // A wake that came before the wait is used up here instead of being lost.
    if (!m_events.empty() || m_wake) {
        m_wake = false;
        return;
    }
    m_waiting = true;
    // Tells WaitUntilIdle, which shares this condition variable, to look at m_waiting again.
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_events.empty() || m_wake; });
    m_waiting = false;
    m_wake = false;
}

void HeadlessScreen::Wake() {
    std::lock_guard lock(m_lock);
    m_wake = true;
    m_changed.notify_all();
}

HeadlessScreen& TheHeadlessScreen() {
    static HeadlessScreen screen;
    return screen;
}

}  // namespace platform::headless
