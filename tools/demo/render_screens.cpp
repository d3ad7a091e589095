// Runs the program on the headless machine in the current folder and writes
// what its screen shows as PPM files into the folder given: the intro screen,
// the coloring screen, and the screen after Down and then Up. The end-to-end
// test compares them with screenshots of the real program.
#include <cstdio>
#include <string>
#include <thread>

#include "app/winmain.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/kernel.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

namespace {

bool WritePpm(const std::string& path) {
    const platform::Framebuffer& screen = platform::ui::Screen();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", screen.width, screen.height);
    for (uint32_t pixel : screen.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, sizeof rgb, file);
    }
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER (run in a folder with SaveTW17/)\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    platform::headless::InstallBackends();
    platform::InstallModuleResources(ProgramResources());
    platform::headless::HeadlessScreen& screen = platform::headless::TheHeadlessScreen();
    platform::headless::TheVirtualClock().Set(1000);

    std::thread ui([&screen] {
        char commandLine[] = "";
        WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        screen.NoteProgramEnded();
    });
    // Where the end-to-end test leaves the pointer.
    screen.MoveMouse(5, 5);
    bool settled = screen.WaitUntilIdle() && WritePpm(out + "/intro.ppm");
    const struct {
        UINT key;
        uint32_t character;
        const char* file;
    } steps[] = {{VK_RETURN, '\r', "coloring.ppm"}, {VK_DOWN, 0, "next-page.ppm"}, {VK_UP, 0, "previous-page.ppm"}};
    for (const auto& step : steps) {
        if (!settled) break;
        screen.PressKey(step.key, step.character);
        settled = screen.WaitUntilIdle() && WritePpm(out + "/" + step.file);
    }
    // The second close passes the ending screen that the first one shows.
    screen.Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    screen.Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    ui.join();
    if (!settled) std::fprintf(stderr, "the program did not settle\n");
    return settled ? 0 : 1;
}
