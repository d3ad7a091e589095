// Input from the screen: events taken from the display, and each input
// message's window found when it leaves the queue.
#pragma once

#include "platform/ui/message_queue.h"

namespace platform::ui {

// Takes what the display has waiting: input joins the queue; focus, minimizing,
// exposure and the desktop's close act at once.
void TakeScreenEvents();
// Finds the window for input taken from the queue; none leaves msg.hwnd null.
void RouteInput(QueuedMessage& q);
// Input for a window that takes none now: a posted key or mouse message, or
// input routed earlier whose window has been disabled since. Dropped when
// it is reached.
bool RefusesInput(const MSG& msg);
bool RefusesRoutedInput(const QueuedMessage& q);

}  // namespace platform::ui
