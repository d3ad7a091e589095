// Shows a message box on the real screen, for looking at how boxes appear,
// in English or a language of the pack (the words given are shown as they are):
//   tw_message_box_demo "text" "caption" [language]
#include <cstdio>

#include "platform/install/backends/sdl/install_backends.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"
#include "tools/bench/bench_window.h"

int main(int argc, char** argv) {
    platform::sdl::InstallBackends();
    platform::InstallModuleResources(ProgramResources());
    if (argc > 3 && !platform::UseLanguage(argv[3])) std::fprintf(stderr, "no language %s: English\n", argv[3]);
    HWND window = OpenScreenWindow();
    if (!window) return 1;
    int answer = MessageBoxA(window, argc > 1 ? argv[1] : "Could not start timer.", argc > 2 ? argv[2] : "Start Up",
                             MB_ICONWARNING | MB_OKCANCEL);
    DestroyWindow(window);
    return answer == IDOK ? 0 : 2;
}
