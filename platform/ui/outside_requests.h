// Requests that reach the program from outside its UI thread: the desktop's
// close button, termination signals, a second copy of the program. Any thread
// may make them; the UI thread handles them in its message loop.
#pragma once

#include <string>

namespace platform::ui {

// Posts a close to the program's main window.
void RequestCloseFromOutside();
// A second copy asked the first to come forward, passing on its desktop
// activation token.
void RequestShowFromOtherInstance(const std::string& activationToken);

}  // namespace platform::ui
