// Moving the highlight from region to region on a shipped page, from the key
// to the frame a 1920 x 1080 monitor shows: the ring's old and new pixels
// drawn with the page, presented on the headless screen, and the presented
// area scaled as the real screen scales it; and what a new page costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_highlight.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/display/sharp_scaler.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_system_testing.h"
#include "tools/bench/bench_window.h"

namespace {

void HighlightMove(benchmark::State& state) {
    platform::headless::InstallBackends();
    HWND window = OpenScreenWindow();
    LoadPages& page = GetLoadPages();
    if (!window || !page.LoadCOL((std::string(TW_DATA_DIR) + "/" + pageFileNames[state.range(0)]).c_str())) {
        state.SkipWithError("no window or no page");
        return;
    }
    PageHighlight& highlight = ThePageHighlight();
    highlight.Reset();
    highlight.SetColour(window, 29);
    highlight.ShowRegion(window, highlight.Regions(page).Largest());
    platform::ui::Display().Present(true);
    const RegionMoves& moves = highlight.Moves(page);
    platform::SharpScaler scaler(1024, 768, 1920, 1080);
    std::vector<uint32_t> device(1920 * 1080);
    const Heading round[] = {Heading::Right, Heading::Down, Heading::Left, Heading::Up};
    size_t step = 0;
    for (auto _ : state) {
        highlight.ShowRegion(window, moves.From(highlight.Region(), round[step++ % 4]));
        platform::ui::Display().Present(true);
        benchmark::DoNotOptimize(scaler.Draw(platform::ui::Screen(),
                                             platform::headless::TheHeadlessScreen().LastPresented(), device.data(),
                                             1920));
    }
    highlight.Reset();
    DestroyWindow(window);
    ResetLoadPages();
    platform::ui::ResetWindowSystem();
}

// What a page turn adds with a mode on: the regions labelled and measured,
// the moves between them, and each one's ring pixels.
void HighlightNewPage(benchmark::State& state) {
    LoadPages page;
    if (!page.LoadCOL((std::string(TW_DATA_DIR) + "/" + pageFileNames[state.range(0)]).c_str())) {
        state.SkipWithError("no page");
        return;
    }
    PageHighlight highlight;
    for (auto _ : state) {
        highlight.Reset();
        benchmark::DoNotOptimize(highlight.Regions(page).Count());
    }
}

// The page, by its place in the set.
BENCHMARK(HighlightMove)->ArgName("page")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(HighlightNewPage)->ArgName("page")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
