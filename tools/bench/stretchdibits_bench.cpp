// How long a page takes to reach the screen's pixels: StretchDIBits of an
// 844 x 588 8-bit page, 1:1, onto the 1024 x 768 screen at (90, 90).
#include <benchmark/benchmark.h>

#include "platform/gdi/device_context.h"
#include "tools/bench/test_page.h"

namespace {

void StretchDIBitsPageOntoScreen(benchmark::State& state) {
    TestPage page;
    platform::Framebuffer screen(1024, 768);
    HDC dc = platform::gdi::CreateSurfaceDC(nullptr, &screen, {0, 0}, {{0, 0, 1024, 768}}, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.DrawAt90(dc));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * TestPage::kWidth * TestPage::kHeight);
    platform::gdi::DestroySurfaceDC(dc);
}
BENCHMARK(StretchDIBitsPageOntoScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
