// DrawPicDib of a whole page onto the main window's DC on the headless
// screen: the cost of the program's own drawing, without presenting.
#include <benchmark/benchmark.h>

#include "page/load_pages.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tools/bench/bench_window.h"

namespace {

using namespace page_file_bytes;

void DrawPicDibOntoWindowDC(benchmark::State& state) {
    platform::headless::InstallBackends();
    HWND window = OpenScreenWindow();
    ScratchFolder folder;
    LoadPages page;
    page.InitPalette();
    if (!window || !WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())) ||
        !page.LoadCOL("page.t17")) {
        state.SkipWithError("no window or no page");
        return;
    }
    HDC dc = GetDC(window);
    for (auto _ : state) benchmark::DoNotOptimize(page.DrawPicDib(dc));
    ReleaseDC(window, dc);
    state.SetItemsProcessed(state.iterations() * int64_t{kPagePixels});
    DestroyWindow(window);
    platform::ui::ResetWindowSystem();
}
BENCHMARK(DrawPicDibOntoWindowDC)->Unit(benchmark::kMicrosecond);

}  // namespace
