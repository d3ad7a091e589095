// The sharp scaler's cost per frame on common monitors: the whole screen, as
// after an expose, and the page area, as each refresh of a fill redraws it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/display/sharp_scaler.h"

namespace {

void SharpScale(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const RECT area = state.range(2) ? RECT{90, 90, 934, 678} : RECT{0, 0, 1024, 768};
    platform::Framebuffer screen(1024, 768);
    std::mt19937 random(7);
    for (uint32_t& p : screen.pixels) p = random() & 0xFFFFFF;
    platform::SharpScaler scaler(1024, 768, width, height);
    // Page-aligned, as the display server's shared memory is.
    std::vector<uint32_t> device(static_cast<size_t>(width) * height + 1024);
    uint32_t* pixels = device.data() + (-(reinterpret_cast<uintptr_t>(device.data()) / 4) & 1023);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scaler.Draw(screen, area, pixels, width));
        benchmark::ClobberMemory();
    }
}

// The quickest of the repetitions: on a shared machine the others measure
// the neighbours too.
double Quickest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

// Monitor width, height, and 1 for the page area only.
BENCHMARK(SharpScale)
    ->ComputeStatistics("min", Quickest)
    ->ArgNames({"w", "h", "page"})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Args({2560, 1440, 0})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1366, 768, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
