// Start-up's resource work: installing the pack, loading the borders and the
// titles, and finding and locking the 38 sounds; and the pack's size.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/resource_pack.h"

namespace {

// Two timed loops go through the same module resource calls that a running program uses. The first
// reinstalls the pack on every pass, so installing is part of its time; the second installs it
// once, before timing starts. Both delete their bitmaps with the timer paused, so the figures
// cover loading and leave out clean-up.
void StartUpResources(benchmark::State& state) {
    const platform::ResourcePack pack = ProgramResources();
    HMODULE module = GetModuleHandleA(nullptr);
    for (auto _ : state) {
        platform::InstallModuleResources(pack);
        HBITMAP bitmaps[] = {
            LoadImageA(module, "TopBottomBorder", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE),
            LoadImageA(module, "LeftRightBorder", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE),
            LoadImageA(module, "Titles", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE),
        };
        for (int id = 1; id <= 38; ++id) {
            HRSRC sound = FindResourceA(module, MAKEINTRESOURCEA(id), "WAVE");
            // Nothing else uses the locked pointer, so DoNotOptimize keeps the compiler from
            // treating the result as dead.
            benchmark::DoNotOptimize(LockResource(LoadResource(module, sound)));
        }
        state.PauseTiming();
        // The handles are freed on each pass; otherwise bitmaps would pile up over the many
        // iterations.
        for (HBITMAP bitmap : bitmaps) DeleteObject(bitmap);
        state.ResumeTiming();
    }
    state.counters["pack_bytes"] = static_cast<double>(pack.size);
}
BENCHMARK(StartUpResources)->Unit(benchmark::kMillisecond);

// The coloring screen's first paint loads these: the 12 button looks, the 8
// tabs and the 224 swatches.
void ColoringScreenBitmaps(benchmark::State& state) {
    platform::InstallModuleResources(ProgramResources());
    HMODULE module = GetModuleHandleA(nullptr);
    const char* buttons[] = {"QuitBtn", "QuitBtnDn", "PrintBtn", "PrintBtnDn", "ClearBtn", "ClearBtnDn",
                             "InfoBtn", "InfoBtnDn", "UpBtn",    "UpBtnDn",    "DownBtn",  "DownBtnDn"};
    // Declared outside the loop because clear() keeps the capacity: only the first pass pays for
    // growing to 12 + 8 + 224 = 244 handles.
    std::vector<HBITMAP> loaded;
    for (auto _ : state) {
        for (const char* name : buttons) loaded.push_back(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0));
        for (int id = 91; id <= 98; ++id) loaded.push_back(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
        for (int id = 101; id <= 324; ++id) loaded.push_back(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0));
        state.PauseTiming();
        for (HBITMAP bitmap : loaded) DeleteObject(bitmap);
        // Without this the next pass would delete the handles of this one a second time.
        loaded.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(ColoringScreenBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace
