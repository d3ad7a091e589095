// The real screen backend on SDL2: the window, covering the monitor, and
// presenting through the window's own surface.
#include "platform/display/backends/sdl/sdl_screen.h"

#include <cstdlib>
#include <cstdio>

#include "platform/display/backends/sdl/x11_watch.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/translation.h"

namespace platform::sdl {

namespace {

std::string CurrentDriver() { return SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : ""; }

bool ShowsAnything(const std::string& driver) {
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

bool IsScreenFormat(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0x00FF00u && f->Bmask == 0x0000FFu;
}

}  // namespace

bool SdlScreen::Open(std::string& why) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // One close from outside is one close request: no quit event after it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A tap comes as a finger event only; we make the click ourselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    ListenToX11Errors([] { TheSdlScreen().Wake(); });
    // The window takes keys, never text, so X's input method needs no table
    // of compose sequences: reading the locale's (thousands of lines) was a
    // sixth of the work before the first frame.
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // TRANSLATORS: SDL's own reason follows, in English.
        why = TranslatedWith("cannot open a window: %s", {SDL_GetError()});
        return false;
    }
    // Without a desktop SDL falls back to drivers that show nothing.
    std::string driver = CurrentDriver();
    const char* desktop = std::getenv("DISPLAY") ? "x11" : std::getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!ShowsAnything(driver) && desktop) {
        // A desktop is there and its driver was passed over, which a busy
        // display server can cause: ask for it by name, which also says why.
        std::string failed;
        for (int attempt = 0; attempt < 3 && !ShowsAnything(driver); ++attempt) {
            SDL_VideoQuit();
            if (attempt) SDL_Delay(100);
            if (SDL_VideoInit(desktop) != 0) failed = SDL_GetError();
            driver = CurrentDriver();
        }
        if (!ShowsAnything(driver)) {
            // TRANSLATORS: the display's name, then the system's reason, in English.
            why = TranslatedWith("cannot open a window on %s: %s", {desktop, failed});
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
    }
    if (!ShowsAnything(driver)) {
        why = Translated("cannot open a window: no X server or Wayland compositor to show it on");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // X draws the window surface itself through shared memory; left to
    // itself SDL would put it through OpenGL, which without a GPU is a
    // software rasterizer of tens of MB and a core. Where the driver has no
    // surface of its own (Wayland), SDL's texture on the GPU is the way.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_window = SDL_CreateWindow("Tintwell 17", 0, 0, kScreenWidth, kScreenHeight,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (!m_window) {
        // TRANSLATORS: SDL's own reason follows, in English.
        why = TranslatedWith("cannot open a window: %s", {SDL_GetError()});
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_onX11 = WatchX11Window(m_window);
    m_gone = m_closeSent = m_fullScreen = m_coverByHand = false;
    m_goneWoken = false;
    m_finger = -1;
    m_wakeEvent = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    OpenGamepads();
    return true;
}

void SdlScreen::Close() {
    m_scaler.reset();
    m_cursor = nullptr;
    m_events.clear();
    // A lost display connection takes every call with it; the process ends
    // soon and the system takes back what is left.
    if (m_onX11 && X11DisplayLost()) {
        m_window = nullptr;
        return;
    }
    CloseGamepads();
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_onX11) FinishX11Window();
    m_window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlScreen::Show() {
    if (NoteGone()) return;
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
}

void SdlScreen::Hide() {
    if (!NoteGone()) SDL_HideWindow(m_window);
}

bool SdlScreen::IsMinimized() { return !m_gone && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlScreen::Restore() {
    if (!NoteGone()) SDL_RestoreWindow(m_window);
}

void SdlScreen::Raise(const std::string& activationToken) {
    if (NoteGone()) return;
    // The compositor lets a window come forward for the token of the
    // process that asked.
    if (!activationToken.empty()) setenv("XDG_ACTIVATION_TOKEN", activationToken.c_str(), 1);
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
}

bool SdlScreen::EnterFullScreen() {
    if (NoteGone()) return false;
    // Desktop full-screen asks the window manager; with none, nothing would
    // resize the window.
    m_coverByHand = m_onX11 && !X11WindowManagerRuns();
    if (!m_coverByHand) {
        // Full screen goes to the monitor the window is on: the primary one.
        SDL_Rect primary;
        if (SDL_GetDisplayBounds(0, &primary) == 0) SDL_SetWindowPosition(m_window, primary.x, primary.y);
        if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    }
    m_fullScreen = true;
    CoverMonitor();
    return true;
}

void SdlScreen::LeaveFullScreen() {
    if (!m_fullScreen || NoteGone()) return;
    m_fullScreen = false;
    if (!m_coverByHand) SDL_SetWindowFullscreen(m_window, 0);
    SDL_SetWindowSize(m_window, kScreenWidth, kScreenHeight);
    SDL_SetWindowPosition(m_window, 0, 0);
}

void SdlScreen::CoverMonitor() {
    if (!m_fullScreen || !m_coverByHand || NoteGone()) return;
    SDL_Rect primary;
    if (!(m_onX11 && X11PrimaryMonitor(primary)) && SDL_GetDisplayBounds(0, &primary) != 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    if (x == primary.x && y == primary.y && w == primary.w && h == primary.h) return;
    SDL_SetWindowPosition(m_window, primary.x, primary.y);
    SDL_SetWindowSize(m_window, primary.w, primary.h);
}

bool SdlScreen::FitScaler(SDL_Surface* surface) {
    if (m_scaler && m_scaler->DeviceWidth() == surface->w && m_scaler->DeviceHeight() == surface->h) return false;
    const double oldScale = m_scaler ? m_scaler->Scale() : 0;
    m_scaler.emplace(kScreenWidth, kScreenHeight, surface->w, surface->h);
    m_staging.clear();
    if (!IsScreenFormat(surface->format)) m_staging.resize(static_cast<size_t>(surface->w) * surface->h);
    // The cursor keeps its size against the picture; the system's too,
    // where the desktop's cursor theme has the larger sizes.
    if (oldScale == m_scaler->Scale()) return true;
    if (m_onX11) ScaleX11CursorSize(m_scaler->Scale());
    if (m_cursor) SetCursor(m_cursor);
    return true;
}

void SdlScreen::Present(const Framebuffer& screen, const std::vector<RECT>& changed) {
    if (NoteGone()) return;
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || NoteGone()) return;
    const bool whole = FitScaler(surface);
    static const std::vector<RECT> kWholeScreen{RECT{0, 0, kScreenWidth, kScreenHeight}};
    const std::vector<RECT>& areas = whole ? kWholeScreen : changed;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const bool direct = m_staging.empty();
    uint32_t* device = direct ? static_cast<uint32_t*>(surface->pixels) : m_staging.data();
    const int pitch = direct ? surface->pitch / 4 : surface->w;
    if (whole) m_scaler->DrawBars(device, pitch);
    // Each rectangle is scaled and handed over on its own: the X server then
    // copies only what changed, not the box around all of it.
    m_deviceRects.clear();
    for (const RECT& area : areas) {
        RECT drawn = m_scaler->Draw(screen, area, device, pitch);
        if (whole) drawn = RECT{0, 0, surface->w, surface->h};
        if (IsEmpty(drawn)) continue;
        if (!direct) {
            const size_t at = static_cast<size_t>(drawn.top) * pitch + drawn.left;
            SDL_ConvertPixels(drawn.right - drawn.left, drawn.bottom - drawn.top, SDL_PIXELFORMAT_RGB888,
                              m_staging.data() + at, pitch * 4, surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(drawn.top) * surface->pitch +
                                  static_cast<size_t>(drawn.left) * surface->format->BytesPerPixel,
                              surface->pitch);
        }
        m_deviceRects.push_back(SDL_Rect{drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (m_deviceRects.empty()) return;
    SDL_UpdateWindowSurfaceRects(m_window, m_deviceRects.data(), static_cast<int>(m_deviceRects.size()));
    NoteGone();
}

void SdlScreen::SetIcon(const Framebuffer& icon) {
    if (NoteGone()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

bool SdlScreen::NoteGone() {
    if (m_gone) return true;
    if (!m_window || !m_onX11 || !X11WindowGone()) return false;
    m_gone = true;
    if (!X11DisplayLost())
        std::fprintf(stderr, "tintwell17: %s\n", Translated("the window was destroyed from outside"));
    return true;
}

SdlScreen& TheSdlScreen() {
    static SdlScreen screen;
    return screen;
}

}  // namespace platform::sdl
