// The program's side of a print: the framed print copy of a page and its
// placement on a headless printer's page, without any real printer.
#include <benchmark/benchmark.h>

#include "page/load_pages.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/printing/backends/headless/recording_printers.h"
#include "platform/kernel/kernel.h"
#include "platform/printing/printing.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace page_file_bytes;

void PrintPicDibBottomOntoAPrinterPage(benchmark::State& state) {
    platform::headless::InstallBackends();
    platform::headless::TheRecordingPrinters().Reset();
    ScratchFolder folder;
    LoadPages page;
    page.InitPalette();
    PRINTDLGA record{};
    record.lStructSize = kPrintDlgRecordSize;
    record.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!WriteBytes("page.t17", EightBitPage(PatternPixels(), OwnColourTable())) || !page.LoadCOL("page.t17") ||
        !PrintDlgA(&record)) {
        state.SkipWithError("no page or no printer");
        return;
    }
    DOCINFOA info{kDocInfoRecordSize, "bench", nullptr, nullptr, 0};
    StartDocA(record.hDC, &info);
    const RECT placed{412, 413, 2475, 1724};
    for (auto _ : state) {
        StartPage(record.hDC);
        benchmark::DoNotOptimize(page.PrintPicDibBottom(record.hDC, &placed));
        state.PauseTiming();
        EndPage(record.hDC);
        // The recording keeps every page; forget it so memory stays flat.
        platform::headless::TheRecordingPrinters().Reset();
        state.ResumeTiming();
    }
    AbortDoc(record.hDC);
    DeleteDC(record.hDC);
    GlobalFree(record.hDevMode);
    GlobalFree(record.hDevNames);
    platform::headless::TheRecordingPrinters().Reset();
}
BENCHMARK(PrintPicDibBottomOntoAPrinterPage)->Unit(benchmark::kMillisecond);

}  // namespace
