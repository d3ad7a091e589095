// The screen the windows draw on: opening and showing the machine's display,
// and presenting on it what changed.
#include "platform/ui/screen_area.h"

#include "platform/kernel/clock.h"
#include "platform/ui/window_queries.h"

namespace platform::ui {

namespace {

// Collects what was drawn into one dirty rectangle and copies it to the display in Present, at
// most once per interval unless the caller is idle. Opening, first showing and restoring are each
// guarded by a flag, so repeated calls do nothing.
constexpr uint64_t kPresentIntervalMs = 15;

}  // namespace

bool ScreenArea::Open(std::string& why) {
    if (m_open) return true;
    // On failure the screen stays marked as closed, so a later call tries again.
    if (!CurrentScreen().Open(why)) return false;
    m_open = true;
    return true;
}

void ScreenArea::Close() {
    if (!m_open) return;
    CurrentScreen().Close();
    m_open = false;
}

bool ScreenArea::ShowFirstTime() {
    if (m_shownOnce) return false;
    m_shownOnce = true;
    CurrentScreen().Show();
    return true;
}

void ScreenArea::Restore() {
    if (!m_minimized) return;
    CurrentScreen().Restore();
    m_minimized = false;
}

void ScreenArea::NoteDrawn(const RECT& screenRect) {
    m_dirty.Add(Intersect(screenRect, RECT{0, 0, kScreenWidth, kScreenHeight}));
}

void ScreenArea::NoteAllLost() {
    m_dirty.Clear();
    m_dirty.Add(RECT{0, 0, kScreenWidth, kScreenHeight});
}

void ScreenArea::Present(bool idle) {
    if (m_dirty.Empty() || !m_open) return;
    uint64_t now = CurrentClock().NowMs();
    if (!idle && now - m_lastPresentMs < kPresentIntervalMs && m_lastPresentMs != 0) return;
    m_lastPresentMs = now;
    CurrentScreen().Present(m_screen, m_dirty.Take());
}

void ScreenArea::Reset() {
    m_open = false;
    m_shownOnce = false;
    m_minimized = false;
    m_screen = Framebuffer(kScreenWidth, kScreenHeight);
    m_dirty.Clear();
    m_lastPresentMs = 0;
}

const Framebuffer& Screen() { return Display().Pixels(); }

}  // namespace platform::ui
