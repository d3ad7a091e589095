// The undo history: what recording one fill or Clear costs (the copy before,
// the comparison and encoding after), undoing and redoing it, and what the
// steps of a page hold in memory, for a typical region fill, a Clear of a
// page coloured in regions, and the worst case of every pixel different.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "page/load_pages.h"
#include "page/page_changes.h"

namespace {

enum class Change { RegionFill, ClearOfAColouredPage, EveryPixel };

// The page before the change and the change itself, applied to `pixels`.
void Before(BYTE* pixels, Change change) {
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            BYTE& p = pixels[static_cast<size_t>(y) * kPageWidth + x];
            const bool outline = x % 60 == 0 || y % 45 == 0;
            if (change == Change::RegionFill) p = outline ? 0 : 225;
            else if (change == Change::ClearOfAColouredPage) p = outline ? 0 : static_cast<BYTE>(1 + (x / 60 + y / 45) % 224);
            else p = static_cast<BYTE>(1 + (x + y) % 200);
        }
    }
}

void Apply(BYTE* pixels, Change change) {
    for (size_t i = 0; i < kPagePixels; ++i) {
        const int x = static_cast<int>(i % kPageWidth), y = static_cast<int>(i / kPageWidth);
        if (change == Change::RegionFill) {
            if (x > 300 && x < 420 && y > 180 && y < 315 && pixels[i] != 0) pixels[i] = 29;  // a 19,000-pixel region
        } else if (change == Change::ClearOfAColouredPage) {
            if (pixels[i] != 0) pixels[i] = 225;
        } else {
            pixels[i] = static_cast<BYTE>(201 + i % 50);
        }
    }
}

struct Page {
    Page() {
        page.m_bmp.bmiHeader.biWidth = kPageWidth;
        page.m_bmp.bmiHeader.biHeight = kPageHeight;
        page.m_lpDib.reset(new BYTE[kPagePixels]);
    }
    LoadPages page;
};

void RecordStep(benchmark::State& state, Change change) {
    Page p;
    PageChanges changes;
    std::vector<BYTE> before(kPagePixels), after(kPagePixels);
    Before(before.data(), change);
    after = before;
    Apply(after.data(), change);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(before.begin(), before.end(), p.page.m_lpDib.get());
        state.ResumeTiming();
        changes.Begin(p.page, 0);
        state.PauseTiming();
        std::copy(after.begin(), after.end(), p.page.m_lpDib.get());  // the fill or Clear itself
        state.ResumeTiming();
        changes.End(p.page, 0);
    }
    changes.Forget();
    changes.Begin(p.page, 0);
    changes.End(p.page, 0);
    std::copy(before.begin(), before.end(), p.page.m_lpDib.get());
    changes.Begin(p.page, 0);
    std::copy(after.begin(), after.end(), p.page.m_lpDib.get());
    changes.End(p.page, 0);
    state.counters["step_bytes"] = static_cast<double>(changes.Bytes() - kPagePixels);
}

void UndoRedo(benchmark::State& state, Change change) {
    Page p;
    PageChanges changes;
    Before(p.page.m_lpDib.get(), change);
    changes.Begin(p.page, 0);
    Apply(p.page.m_lpDib.get(), change);
    changes.End(p.page, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(changes.Undo(p.page, 0));
        benchmark::DoNotOptimize(changes.Redo(p.page, 0));
    }
}

// Twenty steps of each kind on one page, going back and forth between the
// page before and after: what the history of a page holds.
void TwentySteps(benchmark::State& state, Change change) {
    std::vector<BYTE> before(kPagePixels), after(kPagePixels);
    Before(before.data(), change);
    after = before;
    Apply(after.data(), change);
    for (auto _ : state) {
        Page p;
        PageChanges changes;
        std::copy(before.begin(), before.end(), p.page.m_lpDib.get());
        for (int step = 0; step < 20; ++step) {
            const std::vector<BYTE>& to = step % 2 ? before : after;
            changes.Begin(p.page, 0);
            std::copy(to.begin(), to.end(), p.page.m_lpDib.get());
            changes.End(p.page, 0);
        }
        state.counters["history_bytes"] = static_cast<double>(changes.Bytes());
        state.counters["steps"] = static_cast<double>(changes.StepsToUndo(0));
    }
}

}  // namespace

BENCHMARK_CAPTURE(RecordStep, region_fill, Change::RegionFill)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordStep, clear_coloured_page, Change::ClearOfAColouredPage)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RecordStep, every_pixel, Change::EveryPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRedo, region_fill, Change::RegionFill)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoRedo, clear_coloured_page, Change::ClearOfAColouredPage)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TwentySteps, region_fill, Change::RegionFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(TwentySteps, clear_coloured_page, Change::ClearOfAColouredPage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(TwentySteps, every_pixel, Change::EveryPixel)->Unit(benchmark::kMillisecond)->Iterations(3);
