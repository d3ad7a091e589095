// Which screen backend the process runs on.
#include <cstdio>
#include <cstdlib>

#include "platform/display/screen_backend.h"

namespace platform {

namespace {
ScreenBackend* installed = nullptr;
}

ScreenBackend& CurrentScreen() {
    if (!installed) {
        std::fprintf(stderr, "tintwell17: no screen backend installed\n");
        std::abort();
    }
    return *installed;
}

void InstallScreen(ScreenBackend* screen) { installed = screen; }

}  // namespace platform
