// Choosing a colour on the headless screen: a group change redraws the old
// tab and all 28 swatches, a swatch change one swatch.
#include <benchmark/benchmark.h>

#include "app/shell_state.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/ui/window_system_testing.h"
#include "resources/resource_pack.h"
#include "screen/button_drawing.h"
#include "screen/colour_picker.h"
#include "screen/control_bitmaps.h"
#include "screen/main_controls.h"

namespace {

// Times colour choices on a window whose owner-drawn buttons are painted through this procedure.
// Each benchmark builds a PickerBench before its loop, which keeps set-up and first drawing out of
// the measured time, and then steps through control ids. The library may call a benchmark function
// more than once, so the constructor and destructor both reset the shared shell state and window
// system.
LRESULT PickerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) return DrawButtonItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

// A 1024 x 768 window with the coloring screen's controls, drawn once.
class PickerBench {
public:
    PickerBench() {
        platform::headless::InstallBackends();
        platform::ui::ResetWindowSystem();
        ResetShellState();
        platform::InstallModuleResources(ProgramResources());
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = PickerWindowProc;
        wc.lpszClassName = "picker bench";
        RegisterClassExA(&wc);
        m_window = CreateWindowExA(0, "picker bench", "Tintwell 17", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                                   nullptr, nullptr);
        // Leaves the controls unmade, so callers must check Ready() before selecting anything. The
        // destructor still runs and skips only DestroyWindow.
        if (!m_window) return;
        ShowWindow(m_window, SW_SHOWNORMAL);
        CreateMainControls(m_window);
        // Empties the queue now, so that messages left from showing the window are not still
        // pending when timing starts.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    ~PickerBench() {
        DeleteControlBitmaps();
        if (m_window) DestroyWindow(m_window);
        ResetShellState();
        platform::ui::ResetWindowSystem();
    }
    bool Ready() const { return m_window != nullptr; }

private:
    HWND m_window = nullptr;
};

void BM_SelectGroup(benchmark::State& state) {
    PickerBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no screen");
        return;
    }
    int group = 0;
    for (auto _ : state) {
        SelectGroup(2000 + group);
        // Ids run from 2000 to 2007, then (7 + 1) % 8 returns to 2000. Each pass after the first
        // therefore asks for a different group from the one before.
        group = (group + 1) % 8;
    }
}
BENCHMARK(BM_SelectGroup)->Unit(benchmark::kMillisecond);

void BM_SelectSwatch(benchmark::State& state) {
    PickerBench bench;
    if (!bench.Ready()) {
        state.SkipWithError("no screen");
        return;
    }
    int swatch = 0;
    for (auto _ : state) {
        SelectSwatch(2008 + swatch);
        // Swatch ids start after the eight group ids and end at 2008 + 27 = 2035 before wrapping
        // to 2008.
        swatch = (swatch + 1) % 28;
    }
}
BENCHMARK(BM_SelectSwatch)->Unit(benchmark::kMicrosecond);

}  // namespace
