// A whole-page redraw as the fill does it, on each backend: take the
// window's DC, draw the page, release it, and present the changed area.
#include <benchmark/benchmark.h>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/display/backends/sdl/install.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/window_system.h"
#include "tools/bench/bench_window.h"
#include "tools/bench/test_page.h"

namespace {

void RedrawPage(benchmark::State& state) {
    HWND window = OpenScreenWindow();
    if (!window) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    TestPage page;
    for (auto _ : state) {
        HDC dc = GetDC(window);
        benchmark::DoNotOptimize(page.DrawAt90(dc));
        ReleaseDC(window, dc);
        platform::ui::PresentChanges(true);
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

BENCHMARK(PageRedrawHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageRedrawSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
