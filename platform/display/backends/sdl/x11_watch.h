// What only the X display can tell about our window: whether a window
// manager runs, and whether the window or the display itself went away.
// Xlib's own answer to either is to end the process, which would lose the
// child's page.
#pragma once

#include <SDL.h>

// Kept out of the header: Xlib's names clash with the window system's.
struct SDL_SysWMmsg;

namespace platform::sdl {

// X errors no longer end the process. Call before SDL opens the display, so
// that SDL's own handler passes errors on to ours and puts ours back at the end.
// `wake` ends the screen's wait when the connection is lost.
void ListenToX11Errors(void (*wake)());
// True when the window is on X; from then on its loss is noted.
bool WatchX11Window(SDL_Window* window);
// Whether an EWMH window manager looks after the watched window's screen.
bool X11WindowManagerRuns();
// The window was destroyed from outside or the display connection was lost.
bool X11WindowGone();
// The display connection was lost: no X call may be made any more.
bool X11DisplayLost();
// Hears the answers to what was sent, while our handlers still listen, and
// stops watching. Call after the window is destroyed.
void FinishX11Window();
// Scales the desktop's cursor size for the system cursors made from now on;
// the first call learns the desktop's size.
void ScaleX11CursorSize(double scale);
// The primary monitor's bounds as the X server has them now; SDL 2.26 keeps
// those it read at start.
bool X11PrimaryMonitor(SDL_Rect& bounds);
// Looks at an X event that SDL passes on; true when the monitors changed.
bool NoteX11Event(const SDL_SysWMmsg& message);

}  // namespace platform::sdl
