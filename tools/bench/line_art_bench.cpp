// What an import's conversion costs: a picture drawn in memory made into a colouring page, at the sizes a
// parent brings (a downloaded page, a phone photo of a drawing, a 300 dpi scan), on clean and on noisy paper.
#include <benchmark/benchmark.h>

#include "import/line_art.h"
#include "tests/support/line_art_pictures.h"

namespace {

void LineArtFromPicture(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 7 / 10;
    const double noise = static_cast<double>(state.range(1));
    std::vector<line_art_pictures::Ring> rings;
    for (int i = 1; i <= 6; ++i) rings.push_back({width / 2.0, height / 2.0, height * 0.07 * i, width / 400.0 + 1});
    const platform::RgbaPicture picture =
        line_art_pictures::Draw(width, height, rings, true, noise > 0 ? 225 : 255, 20, noise);
    int regions = 0;
    for (auto _ : state) regions = MakeLineArt(picture).report.regions;
    state.counters["regions"] = regions;
    state.counters["megapixels"] = width * static_cast<double>(height) / 1e6;
}

}  // namespace

BENCHMARK(LineArtFromPicture)
    ->ArgNames({"width", "noise"})
    ->Args({844, 0})
    ->Args({2000, 0})
    ->Args({2000, 8})
    ->Args({3500, 8})
    ->Unit(benchmark::kMillisecond);
