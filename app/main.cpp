// The program file: the real machine's services, the built-in resources, and
// the entry point.
#include "app/winmain.h"
#include "platform/display/backends/sdl/install.h"
#include "platform/kernel/kernel.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

int main() {
    platform::sdl::InstallBackends();
    platform::InstallModuleResources(ProgramResources());
    char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
