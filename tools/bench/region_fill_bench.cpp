// The fill and the clear on a page in memory: on the virtual clock, where
// the wait for the next tick costs nothing (the work itself), and on the real
// clock, where the tick pacing sets the length of the animation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "page/load_pages.h"
#include "page/modal_work.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/posix/steady_clock.h"
#include "platform/kernel/clock.h"
#include "tools/bench/bench_window.h"

namespace {

// A blank page, with an outlined box from (300, 200) to (450, 330) in it
// when `withRegion`: about 19,000 pixels, a typical region.
void MakePage(bool withRegion) {
    LoadPages& page = GetLoadPages();
    BITMAPINFOHEADER& header = page.m_bmp.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = kPageWidth;
    header.biHeight = kPageHeight;
    header.biPlanes = 1;
    header.biBitCount = 8;
    if (!page.m_lpDib) page.m_lpDib.reset(new BYTE[kPagePixels]);
    std::fill(page.m_lpDib.get(), page.m_lpDib.get() + kPagePixels, 225);
    if (!withRegion) return;
    for (int y = 200; y <= 330; ++y)
        for (int x = 300; x <= 450; ++x)
            if (x == 300 || x == 450 || y == 200 || y == 330)
                page.m_lpDib[static_cast<size_t>(kPageWidth) * (kPageHeight - 1 - y) + x] = 0;
}

enum class Work { WholePageFill, RegionFill, Clear };

void Animate(benchmark::State& state, Work work, bool realClock) {
    platform::headless::InstallBackends();
    if (realClock) platform::InstallClock(&platform::posix::SteadyClock());
    HWND window = OpenScreenWindow();
    GetLoadPages().InitPalette();
    int refreshes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MakePage(work == Work::RegionFill);
        // The frame around the wave is the program's, not the wave's: outside the timing.
        std::optional<ModalWork> modal(std::in_place, window);
        const int before = platform::headless::TheHeadlessScreen().PresentCount();
        state.ResumeTiming();
        if (work == Work::Clear)
            GetLoadPages().ClearPicDib(window, *modal);
        else
            GetLoadPages().FillDIBLocation(window, *modal, 400, 300, 29);
        state.PauseTiming();
        refreshes += platform::headless::TheHeadlessScreen().PresentCount() - before;
        modal.reset();
        state.ResumeTiming();
    }
    state.counters["refreshes"] = benchmark::Counter(refreshes, benchmark::Counter::kAvgIterations);
    DestroyWindow(window);
    platform::ui::ResetWindowSystem();
    ResetLoadPages();
    platform::headless::InstallBackends();
}

void FillWholePage(benchmark::State& state) { Animate(state, Work::WholePageFill, false); }
void FillTypicalRegion(benchmark::State& state) { Animate(state, Work::RegionFill, false); }
void ClearWholePage(benchmark::State& state) { Animate(state, Work::Clear, false); }
void FillWholePageOnTheRealClock(benchmark::State& state) { Animate(state, Work::WholePageFill, true); }
void ClearWholePageOnTheRealClock(benchmark::State& state) { Animate(state, Work::Clear, true); }

}  // namespace

BENCHMARK(FillWholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(FillTypicalRegion)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearWholePage)->Unit(benchmark::kMillisecond);
BENCHMARK(FillWholePageOnTheRealClock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ClearWholePageOnTheRealClock)->Unit(benchmark::kMillisecond)->Iterations(2);
