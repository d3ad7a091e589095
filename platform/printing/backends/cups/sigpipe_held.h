// Keeps a write to a connection that the other end closed from ending the
// program: libcups writes to its sockets without asking the kernel to spare us.
#pragma once

#include <signal.h>

namespace platform::cups {

// While it lives, such a write fails with EPIPE on this thread; a SIGPIPE
// raised meanwhile is consumed before the thread's signal mask is restored.
class SigpipeHeld {
public:
    SigpipeHeld();
    ~SigpipeHeld();
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_previousMask;
    bool m_alreadyPending = false;
};

}  // namespace platform::cups
