// Reading and writing a whole 844 x 588 page file in a temporary folder:
// LoadCOL of an 8-bit and of a 1-bit page, SaveBMP with its fsyncs, and what
// the save after a fill costs the UI thread when the writer does the rest.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "page/background_save.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace page_file_bytes;

// Writes the given bytes once, then times repeated LoadCOL calls of that one file into the same
// LoadPages, so file creation and palette setup stay outside the measured loop.
void LoadPage(benchmark::State& state, const Bytes& file) {
    ScratchFolder folder;
    if (!WriteBytes("page.t17", file)) {
        state.SkipWithError("cannot write the page file");
        return;
    }
    LoadPages page;
    page.InitPalette();
    for (auto _ : state) {
        if (!page.LoadCOL("page.t17")) {
            // Leaving the loop early is allowed only because SkipWithError has already been
            // called.
            state.SkipWithError("the page did not load");
            return;
        }
    }
    // Counts bytes as stored in the file, so the 1-bit page's rate reflects its packed size, not
    // its pixel count.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

void LoadCOLEightBitPage(benchmark::State& state) { LoadPage(state, EightBitPage(PatternPixels(), OwnColourTable())); }

void LoadCOLOneBitPage(benchmark::State& state) {
    LoadPage(state, OneBitPage(GridLine, RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}));
}

void SaveBMPPage(benchmark::State& state) {
    ScratchFolder folder;
    LoadPages page;
    page.InitPalette();
    // The load supplies the pixels to save; each timed save then goes to that same name.
    if (!WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())) || !page.LoadCOL("page.t17")) {
        state.SkipWithError("no page to save");
        return;
    }
    for (auto _ : state) {
        if (!page.SaveBMP("page.t17")) {
            state.SkipWithError("the page was not saved");
            return;
        }
    }
    // Headers plus one byte per pixel: 844 x 588 gives 496,272 pixel bytes per save.
    state.SetBytesProcessed(state.iterations() * int64_t{kPageHeadersSize + kPagePixels});
}

// The page on screen handed to the writer: with the writer idle each time,
// and with it still writing the last one (the fills of a fast child).
void AutosaveHandOff(benchmark::State& state, bool waitEachTime) {
    ScratchFolder folder;
    std::filesystem::create_directory("SaveTW17");
    LoadPages& page = GetLoadPages();
    page.InitPalette();
    if (!WriteBytes(platform::NativePath(pageFileNames[0]), EightBitPage(PatternPixels(), OwnColourTable())) ||
        !page.LoadCOL(pageFileNames[0])) {
        state.SkipWithError("no page to save");
        return;
    }
    for (auto _ : state) {
        if (!SaveSetPageInBackground(0)) {
            state.SkipWithError("the page was not handed over");
            break;
        }
        if (waitEachTime) {
            state.PauseTiming();
            WaitForBackgroundSaves();
            state.ResumeTiming();
        }
    }
    WaitForBackgroundSaves();
    ResetLoadPages();
}

void AutosaveHandOffIdleWriter(benchmark::State& state) { AutosaveHandOff(state, true); }
void AutosaveHandOffBusyWriter(benchmark::State& state) { AutosaveHandOff(state, false); }

BENCHMARK(LoadCOLEightBitPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadCOLOneBitPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveBMPPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutosaveHandOffIdleWriter)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutosaveHandOffBusyWriter)->Unit(benchmark::kMicrosecond);

}  // namespace
