// X error handlers that turn a lost window or display into a flag the screen
// reads, and the window manager check.
#include "platform/display/backends/sdl/x11_watch.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/kernel/translation.h"

namespace platform::sdl {

namespace {

Display* watchedDisplay = nullptr;
::Window watchedWindow = 0;
int randrEventBase = -1;
std::atomic<bool> gone{false};
std::atomic<bool> lost{false};
void (*wakeOnLoss)() = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watchedWindow) {
        gone = true;
        return 0;
    }
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof(text));
    std::fprintf(stderr, "tintwell17: X error ignored: %s (request %d)\n", text, error->request_code);
    return 0;
}

int OnXConnectionLost(Display*) {
    gone = true;
    if (!lost.exchange(true)) {
        std::fprintf(stderr, "tintwell17: %s\n", Translated("the display connection was lost"));
        // SDL's wait sees the dead connection as ever readable and would go
        // round without end: an event of our own ends that wait.
        if (wakeOnLoss) wakeOnLoss();
    }
    return 0;
}

// Returning tells Xlib to leave the process alone; every later call on the
// dead connection does nothing.
void OnXConnectionLostExit(Display*, void*) {}

}  // namespace

void ListenToX11Errors(void (*wake)()) {
    wakeOnLoss = wake;
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXConnectionLost);
}

bool WatchX11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    watchedDisplay = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    gone = false;
    lost = false;
    XSetIOErrorExitHandler(watchedDisplay, OnXConnectionLostExit, nullptr);
    // A monitor that changes size or mode: SDL 2.26 tells only of monitors
    // that come and go, for which it listens on the same connection.
    int errorBase = 0;
    if (XRRQueryExtension(watchedDisplay, &randrEventBase, &errorBase)) {
        XRRSelectInput(watchedDisplay, DefaultRootWindow(watchedDisplay),
                       RROutputChangeNotifyMask | RRCrtcChangeNotifyMask);
    } else {
        randrEventBase = -1;
    }
    // DestroyNotify of our window comes through as a window manager event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

bool X11WindowManagerRuns() {
    if (!watchedDisplay || gone) return false;
    Atom check = XInternAtom(watchedDisplay, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = XGetWindowProperty(watchedDisplay, DefaultRootWindow(watchedDisplay), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                 type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

void FinishX11Window() {
    if (watchedDisplay && !lost) XSync(watchedDisplay, False);
    watchedDisplay = nullptr;
}

void ScaleX11CursorSize(double scale) {
    if (!watchedDisplay || gone) return;
    static int desktopSize = 0;
    if (!desktopSize) desktopSize = std::max(1, XcursorGetDefaultSize(watchedDisplay));
    XcursorSetDefaultSize(watchedDisplay, std::max(desktopSize, static_cast<int>(std::lround(desktopSize * scale))));
}

bool X11WindowGone() { return gone; }

bool X11DisplayLost() { return lost; }

bool X11PrimaryMonitor(SDL_Rect& bounds) {
    if (!watchedDisplay || gone || randrEventBase < 0) return false;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(watchedDisplay, DefaultRootWindow(watchedDisplay), True, &count);
    if (!monitors) return false;
    // With none marked primary, the first, as SDL takes it.
    const XRRMonitorInfo* primary = count > 0 ? &monitors[0] : nullptr;
    for (int i = 0; i < count; ++i) {
        if (monitors[i].primary) primary = &monitors[i];
    }
    if (primary) bounds = SDL_Rect{primary->x, primary->y, primary->width, primary->height};
    XRRFreeMonitors(monitors);
    return primary != nullptr;
}

bool NoteX11Event(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return false;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watchedWindow) gone = true;
    return randrEventBase >= 0 && event.type == randrEventBase + RRNotify;
}

}  // namespace platform::sdl
