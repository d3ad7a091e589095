// The program file: the real machine's services, the built-in resources, and
// the entry point.
#include <cstdio>
#include <cstdlib>

#include "app/grown_up_settings.h"
#include "app/language_choice.h"
#include "app/winmain.h"
#include "import/class_pages.h"
#include "import/page_command.h"
#include "platform/install/backends/sdl/install_backends.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

int main(int argc, char** argv) {
    // A parent's page command does its work and ends; it shows no window.
    if (IsPageCommand(argc, argv)) return RunPageCommand(argc, argv, stdout, stderr);
    platform::sdl::InstallBackends();
    platform::InstallModuleResources(ProgramResources());
    TakeClassPages();
    const auto tellGrownUp = [](const std::string& line) { std::fprintf(stderr, "tintwell17: %s\n", line.c_str()); };
    UseGrownUpSettings(ReadGrownUpSettings(GrownUpSettingsFiles(), tellGrownUp));
    platform::UseLanguage(ChooseLanguage(CurrentSettings().language, std::getenv, platform::HasLanguage, tellGrownUp));
    char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
