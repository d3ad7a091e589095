// Times a program's first drawn frame from the X server's side: starts the
// program and reads the screen back until most of it shows something other
// than what was there before (the server's empty root, a black window).
// usage: tw_first_frame_probe PROGRAM [ARGS...]; prints milliseconds, leaves
// the program running and prints its process id on a second line and the
// milliseconds of CPU its threads had taken by then on a third.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kStep = 16;  // one sampled pixel every 16 in both directions
constexpr double kGiveUpMs = 30000;

// Every thread's time on a processor, from the scheduler's own count.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder) return -1;
    double ns = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu) ns += onCpu;
    }
    closedir(folder);
    return ns / 1e6;
}

std::vector<unsigned long> Sample(Display* display) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (!image) return pixels;
    for (int y = kStep / 2; y < kHeight; y += kStep)
        for (int x = kStep / 2; x < kWidth; x += kStep) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    const std::vector<unsigned long> before = Sample(display);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    for (;;) {
        const std::vector<unsigned long> now = Sample(display);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        size_t drawn = 0;
        for (size_t i = 0; i < now.size() && i < before.size(); ++i)
            if (now[i] != before[i] && now[i] != 0) ++drawn;
        if (drawn * 2 > now.size()) {
            std::printf("%.0f\n%d\n%.0f\n", ms, static_cast<int>(pid), CpuMs(pid));
            return 0;
        }
        if (ms > kGiveUpMs) {
            std::fprintf(stderr, "%s: nothing drawn within %.0f ms\n", argv[0], kGiveUpMs);
            std::printf("%d\n", static_cast<int>(pid));
            return 1;
        }
    }
}
