// The real clock: the machine's monotonic time, zero when first used.
#pragma once

#include "platform/kernel/clock.h"

namespace platform::posix {

Clock& SteadyClock();

}  // namespace platform::posix
