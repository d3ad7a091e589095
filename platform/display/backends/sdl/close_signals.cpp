// Termination signals, and SIGUSR1, become close requests, so the program shuts down the
// way its own Quit does instead of dying half-way.
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/kernel/outside_watch.h"
#include "platform/ui/outside_requests.h"

namespace platform::sdl {

void RouteCloseSignals() {
    // One route for the process, however often the backends are installed.
    static bool routed = false;
    if (routed) return;
    routed = true;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    // What outside timers (a parental-control tool, a lab's session manager)
    // send to ask for a friendly end.
    sigaddset(&set, SIGUSR1);
    // Blocked before any other thread starts, so every thread leaves them to
    // the descriptor, read on the program's watching thread.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    const int fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) return;
    WatchReadable(fd, [fd] {
        signalfd_siginfo info;
        bool asked = false;
        while (read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) asked = true;
        if (asked) ui::RequestCloseFromOutside();
    });
}

}  // namespace platform::sdl
