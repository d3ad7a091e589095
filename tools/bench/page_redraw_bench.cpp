// A whole-page redraw as the fill does it, on each backend: take the
// window's DC, draw the page, release it, and present the changed area. The
// SDL runs show on $DISPLAY, in a window and full-screen (scaled to the
// monitor); CPU counts every thread of the process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/install/backends/sdl/install_backends.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_system_testing.h"
#include "tools/bench/bench_window.h"
#include "tools/bench/test_page.h"

namespace {

// Lets the window manager and the X server finish what going full-screen
// asked, so that the frames measured are all at the monitor's size.
void SettleFullScreen() {
    platform::CurrentScreen().EnterFullScreen();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    MSG msg;
    while (std::chrono::steady_clock::now() < until) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void RedrawPage(benchmark::State& state, bool fullScreen = false) {
    HWND window = OpenScreenWindow();
    if (!window) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    if (fullScreen) SettleFullScreen();
    TestPage page;
    for (auto _ : state) {
        HDC dc = GetDC(window);
        benchmark::DoNotOptimize(page.DrawAt90(dc));
        ReleaseDC(window, dc);
        platform::ui::Display().Present(true);
    }
    DestroyWindow(window);
    platform::ui::ResetWindowSystem();
}

void PageRedrawHeadless(benchmark::State& state) {
    platform::headless::InstallBackends();
    RedrawPage(state);
}

void PageRedrawSdl(benchmark::State& state) {
    platform::sdl::InstallBackends();
    RedrawPage(state);
}

void PageRedrawSdlFullScreen(benchmark::State& state) {
    platform::sdl::InstallBackends();
    RedrawPage(state, true);
}

BENCHMARK(PageRedrawHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageRedrawSdl)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(PageRedrawSdlFullScreen)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
