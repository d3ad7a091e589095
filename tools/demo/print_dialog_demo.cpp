// Shows the print dialog on the real screen over a plain window, for looking
// at how it appears, in English or a language of the pack; prints the choice on Print:
//   tw_print_dialog_demo [printer count [language]]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/install/backends/sdl/install_backends.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"
#include "tools/bench/bench_window.h"

namespace {

std::vector<platform::printing::PrinterInfo> DemoPrinters(int count) {
    const char* const names[][2] = {
        {"Laser_LX_2350", "Laser LX-2350 series, upstairs in the study next to the bookshelf (USB)"},
        {"PDF", ""},
        {"kitchen", "Kitchen Inkjet"},
    };
    std::vector<platform::printing::PrinterInfo> printers;
    for (int i = 0; i < count; ++i) {
        platform::printing::PrinterInfo p;
        // The others have no name to show, so they are labelled "Printer 4", "Printer 5" ... in the language.
        if (i < 3) {
            p.name = names[i][0];
            p.description = names[i][1];
        }
        printers.push_back(p);
    }
    return printers;
}

// A close request (SIGTERM, the X server gone) ends the dialog and the demo,
// as it ends the program.
LRESULT DemoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(2);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    platform::sdl::InstallBackends();
    platform::InstallModuleResources(ProgramResources());
    if (argc > 2 && !platform::UseLanguage(argv[2])) std::fprintf(stderr, "no language %s: English\n", argv[2]);
    HWND window = OpenScreenWindow(DemoWindowProc);
    if (!window) return 1;
    const int count = argc > 1 ? std::atoi(argv[1]) : 3;
    platform::printing::PrintChoice choice{count > 2 ? 2 : 0, true};
    const bool printed = platform::printing::ShowPrintDialog(window, DemoPrinters(count), choice);
    if (printed) std::printf("printer %d, %s\n", choice.printer, choice.landscape ? "landscape" : "portrait");
    DestroyWindow(window);
    return printed ? 0 : 2;
}
