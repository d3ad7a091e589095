// The two full-screen paints and a page turn on the headless screen: the
// program's own drawing, without presenting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/page_commands.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/native_path.h"
#include "resources/resource_pack.h"
#include "screen/coloring_screen.h"
#include "screen/intro_screen.h"
#include "tests/support/frame_bitmaps.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tools/bench/bench_window.h"

namespace {

using namespace page_file_bytes;

// The shell's bitmaps and six pages in SaveTW17, page 0 loaded.
class ScreenBench {
public:
    ScreenBench() {
        platform::headless::InstallBackends();
        m_window = OpenScreenWindow();
        ResetShellState();
        platform::InstallModuleResources(ProgramResources());
        LoadFrameBitmaps();
        GetLoadPages().InitPalette();
        std::filesystem::create_directory("SaveTW17");
        m_ready = m_window != nullptr;
        for (const char* path : pageFileNames)
            m_ready = m_ready && WriteBytes(platform::NativePath(path), EightBitPage(PatternPixels(), OwnColourTable()));
        m_ready = m_ready && GetLoadPages().LoadCOL(pageFileNames[0]);
    }
    ~ScreenBench() {
        DeleteFrameBitmaps();
        ResetShellState();
        if (m_window) DestroyWindow(m_window);
        platform::ui::ResetWindowSystem();
    }

    bool Ready() const { return m_ready; }
    HWND Window() const { return m_window; }

private:
    ScratchFolder m_folder;
    HWND m_window = nullptr;
    bool m_ready = false;
};

template <typename Step>
void RunOnScreen(benchmark::State& state, Step step) {
    ScreenBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no window or no page");
        return;
    }
    for (auto _ : state) step(bench.Window());
}

// Each paint draws into the window's DC, as WM_PAINT's paint DC.
template <typename Paint>
void PaintOnWindowDC(HWND window, Paint paint) {
    HDC dc = GetDC(window);
    paint(dc);
    ReleaseDC(window, dc);
}

void ComposeColoringScreenPaint(benchmark::State& state) {
    RunOnScreen(state, [](HWND window) { PaintOnWindowDC(window, ComposeColoringScreen); });
}
BENCHMARK(ComposeColoringScreenPaint)->Unit(benchmark::kMicrosecond);

void IntroScreenPaint(benchmark::State& state) {
    RunOnScreen(state, [](HWND window) { PaintOnWindowDC(window, [](HDC dc) { IntroScreen{dc}; }); });
}
BENCHMARK(IntroScreenPaint)->Unit(benchmark::kMicrosecond);

// Save the page, load the next, draw it and its title on the window.
void PageTurnDown(benchmark::State& state) { RunOnScreen(state, OnNextPage); }
BENCHMARK(PageTurnDown)->Unit(benchmark::kMicrosecond);

}  // namespace
