// The one window system of the process, made of its four parts.
#include "platform/ui/input_state.h"
#include "platform/ui/key_state.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

struct WindowSystem {
    WindowTree tree;
    MessageQueue queue;
    InputState input;
    ScreenArea display;
};

// Made once and never freed, so that no thread meets it destroyed at exit.
WindowSystem& State() {
    static WindowSystem* ws = new WindowSystem;
    return *ws;
}

}  // namespace

WindowTree& Tree() { return State().tree; }
MessageQueue& Queue() { return State().queue; }
InputState& Input() { return State().input; }
ScreenArea& Display() { return State().display; }

void ResetWindowSystem() {
    Tree().Reset();
    Queue().Reset();
    Input().Reset();
    Display().Reset();
    ForgetKeysDown();
}

void FailSetTimerForTesting(bool fail) { Queue().FailSetTimer(fail); }

size_t CountLiveWindowsForTesting() { return Tree().LiveCount(); }

uint64_t CountWindowsMadeForTesting() { return Tree().CreatedCount(); }

}  // namespace platform::ui
