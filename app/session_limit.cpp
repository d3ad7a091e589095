// The end is a close request, the same that the desktop's close button and a
// SIGTERM or SIGUSR1 make: it saves the page on the coloring screen and shows
// the goodbye screen, which closes itself. No warning comes before it, so
// nothing startles the child.
#include "app/session_limit.h"

#include "app/grown_up_settings.h"

namespace {

constexpr UINT_PTR kSessionLimitTimer = 0x534C;  // "SL"
constexpr UINT kMsPerMinute = 60 * 1000;

}  // namespace

void StartSessionLimit(HWND window) {
    const int minutes = CurrentSettings().sessionMinutes;
    if (minutes > 0) SetTimer(window, kSessionLimitTimer, static_cast<UINT>(minutes) * kMsPerMinute, nullptr);
}

bool OnSessionLimitTimer(HWND window, UINT_PTR id) {
    if (id != kSessionLimitTimer) return false;
    KillTimer(window, kSessionLimitTimer);
    PostMessageA(window, WM_CLOSE, 0, 0);
    return true;
}
