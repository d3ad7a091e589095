// Runs the program on the headless machine in the current folder and writes
// what its screen shows as PNG files into the folder given: the intro screen,
// the coloring screen, the screen after Down and then Up, and the first page
// with a few of its shapes coloured in. The end-to-end test compares the
// first four with screenshots of the real program; the package shows the
// coloured one in its AppStream entry.
#include <png.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/winmain.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/kernel.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

namespace {

bool WritePng(const std::string& path) {
    const platform::Framebuffer& screen = platform::ui::Screen();
    std::vector<unsigned char> rgb;
    rgb.reserve(screen.pixels.size() * 3);
    for (uint32_t pixel : screen.pixels) {
        rgb.push_back(static_cast<unsigned char>(pixel >> 16));
        rgb.push_back(static_cast<unsigned char>(pixel >> 8));
        rgb.push_back(static_cast<unsigned char>(pixel));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(screen.width);
    image.height = static_cast<png_uint_32>(screen.height);
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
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
    bool settled = screen.WaitUntilIdle() && WritePng(out + "/intro.png");
    const struct {
        UINT key;
        uint32_t character;
        const char* file;
    } steps[] = {{VK_RETURN, '\r', "coloring.png"}, {VK_DOWN, 0, "next-page.png"}, {VK_UP, 0, "previous-page.png"}};
    for (const auto& step : steps) {
        if (!settled) break;
        screen.PressKey(step.key, step.character);
        settled = screen.WaitUntilIdle() && WritePng(out + "/" + step.file);
    }
    // A child's first strokes: a swatch, then a shape of the farm, each a screen point.
    const struct {
        POINT swatch, shape;
    } strokes[] = {
        {{968, 530}, {550, 250}},  // light blue sky
        {{915, 720}, {190, 176}},  // yellow sun
        {{111, 720}, {200, 420}},  // green hill
        {{56, 335}, {840, 480}},   // red barn
        {{968, 660}, {700, 330}},  // brown roof
        {{968, 595}, {400, 500}},  // pink spot
        {{968, 270}, {825, 600}},  // orange wing
        {{968, 465}, {600, 395}},  // light green hills
        {{968, 465}, {900, 640}},
    };
    for (const auto& stroke : strokes) {
        if (!settled) break;
        screen.Click(stroke.swatch.x, stroke.swatch.y);
        settled = screen.WaitUntilIdle();
        screen.Click(stroke.shape.x, stroke.shape.y);
        settled = settled && screen.WaitUntilIdle();
    }
    settled = settled && WritePng(out + "/coloured.png");
    // The second close passes the ending screen that the first one shows.
    screen.Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    screen.Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    ui.join();
    if (!settled) std::fprintf(stderr, "the program did not settle\n");
    return settled ? 0 : 1;
}
