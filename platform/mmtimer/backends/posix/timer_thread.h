// The real multimedia timer thread: periods paced by absolute deadlines on
// the machine's monotonic clock.
#pragma once

#include "platform/mmtimer/timer_driver.h"

namespace platform::posix {

TimerDriver& TimerThread();

}  // namespace platform::posix
