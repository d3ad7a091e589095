// The program file: the real machine's services, the built-in resources, and
// the entry point.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    platform::InstallModuleResources(ProgramResources());
    const auto tellGrownUp = [](const std::string& line) { std::fprintf(stderr, "tintwell17: %s\n", line.c_str()); };
    // The settings are read once in silence for the language, so that what
    // they say of themselves, and all else, is said in it.
    const std::vector<SettingsFile> settingsFiles = GrownUpSettingsFiles();
    const std::string wanted = ReadGrownUpSettings(settingsFiles, [](const std::string&) {}).language;
    platform::UseLanguage(ChooseLanguage(wanted, std::getenv, platform::HasLanguage, tellGrownUp));
    // A parent's page command does its work and ends; it shows no window.
    if (IsPageCommand(argc, argv)) return RunPageCommand(argc, argv, stdout, stderr);
    platform::sdl::InstallBackends();
    TakeClassPages();
    UseGrownUpSettings(ReadGrownUpSettings(settingsFiles, tellGrownUp));
    char commandLine[] = "";
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
}
