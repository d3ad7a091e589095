// Shows a message box on the real screen, for looking at how boxes appear:
//   tw_message_box_demo "text" "caption"
#include "platform/install/backends/sdl/install_backends.h"
#include "platform/ui/ui.h"
#include "tools/bench/bench_window.h"

int main(int argc, char** argv) {
    platform::sdl::InstallBackends();
    HWND window = OpenScreenWindow();
    if (!window) return 1;
    int answer = MessageBoxA(window, argc > 1 ? argv[1] : "Could not start timer.", argc > 2 ? argv[2] : "Start Up",
                             MB_ICONWARNING | MB_OKCANCEL);
    DestroyWindow(window);
    return answer == IDOK ? 0 : 2;
}
