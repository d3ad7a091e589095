// What a page turn pays for the picture in the pictures folder: encoding a coloured shipped page as PNG, and
// the whole export with its file written and renamed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/page_picture.h"
#include "page/palette.h"
#include "tests/support/scratch_folder.h"

namespace {

// The farm page with paint on half its paper, in a few colours, as a child
// leaves it: flat areas, as the fill makes them.
bool LoadColouredPage(LoadPages& page) {
    page.InitPalette();
    if (!page.LoadCOL((std::string(TW_DATA_DIR) + "/SaveTW17/p0004.t17").c_str())) return false;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth / 2; ++x) {
            BYTE& pixel = page.m_lpDib[static_cast<size_t>(y) * kPageWidth + x];
            if (pixel == kBlankIndex) pixel = static_cast<BYTE>(PaintColourIndex(y / 100, 5));
        }
    page.MarkPageColored();
    return true;
}

void PagePictureEncode(benchmark::State& state) {
    LoadPages page;
    if (!LoadColouredPage(page)) {
        state.SkipWithError("no shipped page");
        return;
    }
    size_t size = 0;
    for (auto _ : state) size = PagePictureBytes(page).size();
    state.counters["png_bytes"] = static_cast<double>(size);
}

void PagePictureExport(benchmark::State& state) {
    ScratchFolder folder;
    setenv("HOME", folder.Path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    LoadPages page;
    if (!LoadColouredPage(page)) {
        state.SkipWithError("no shipped page");
        return;
    }
    for (auto _ : state) ExportPagePicture(page, pageFileNames[0]);
}

}  // namespace

BENCHMARK(PagePictureEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(PagePictureExport)->Unit(benchmark::kMillisecond);
