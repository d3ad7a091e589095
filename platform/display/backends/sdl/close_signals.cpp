// Termination signals, and SIGUSR1, become close requests, so the program shuts down the
// way its own Quit does instead of dying half-way.
#include <pthread.h>
#include <signal.h>

#include <thread>

#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/ui/outside_requests.h"

namespace platform::sdl {

void RouteCloseSignals() {
    // One listener for the process, however often the backends are installed.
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
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) == 0) ui::RequestCloseFromOutside();
        }
    }).detach();
}

}  // namespace platform::sdl
