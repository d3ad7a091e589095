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
// Input for a window that takes none now, or that was disabled when the
// input was made (at msg.time): a posted or sent key or mouse message, or
// input routed earlier. Dropped when it is reached.
bool RefusesInput(const MSG& msg);
bool RefusesRoutedInput(const QueuedMessage& q);

}  // namespace platform::ui
