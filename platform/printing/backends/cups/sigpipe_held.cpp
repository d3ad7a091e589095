// SIGPIPE blocked on this thread for the length of a job's writes.
#include "platform/printing/backends/cups/sigpipe_held.h"

#include <pthread.h>

#include <ctime>

namespace platform::cups {

namespace {

sigset_t PipeOnly() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    return pipe;
}

bool PipePending() {
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

}  // namespace

SigpipeHeld::SigpipeHeld() {
    // One that was waiting before belongs to someone else: leave it be.
    m_alreadyPending = PipePending();
    const sigset_t pipe = PipeOnly();
    pthread_sigmask(SIG_BLOCK, &pipe, &m_previousMask);
}

SigpipeHeld::~SigpipeHeld() {
    if (!m_alreadyPending && PipePending()) {
        const sigset_t pipe = PipeOnly();
        const timespec noWait{0, 0};
        sigtimedwait(&pipe, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}

}  // namespace platform::cups
