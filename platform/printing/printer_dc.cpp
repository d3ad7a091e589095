// Printer DCs and the document calls: pages are collected on the DC and the
// document goes to the printer's driver as one job at EndDoc.
#include "platform/printing/printer_dc.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/painting.h"
#include "platform/kernel/kernel.h"

namespace platform::printing {

namespace {

// Keeps a print job's progress in a PrinterState attached to the DC, and each document call looks
// that state up again from the handle. Two things steer it: whether a document exists and whether
// a page is open. The order is StartDocA, then StartPage, images and EndPage for each page, then
// EndDoc to send or AbortDoc to drop the job. A call out of turn fails with an error code and
// leaves the state alone, except that EndDoc with a page open cancels the job.
constexpr int SP_ERROR = -1;

// Lets the document calls set the error and return -1 in one statement. PlaceImage and ResetDCA
// report failure with other values, so they set the error themselves.
int Fail(DWORD error) {
    SetLastError(error);
    return SP_ERROR;
}

// The printer state of a live printer DC, else null.
PrinterState* StateOf(HDC dc) {
    // The handle is checked for life before its kind is read, so a stale one gives null instead of
    // a read through a dead pointer.
    if (!gdi::IsLiveDC(dc) || dc->kind != DeviceContext::Kind::Printer) return nullptr;
    return static_cast<PrinterState*>(dc->printer);
}

// Portrait unless the mode both flags its orientation as set and says landscape.
bool IsLandscape(const DEVMODEA& mode) {
    return (mode.dmFields & DM_ORIENTATION) != 0 && mode.dmOrientation == DMORIENT_LANDSCAPE;
}

// Jobs are numbered like a spooler's, from 1.
int NextJobNumber() {
    static std::atomic<int> last{0};
    // The atomic step gives two threads different numbers. The count is shared by all printer DCs,
    // and a StartDocA that fails uses none up.
    return ++last;
}

}  // namespace

HDC NewPrinterDC(const PrinterInfo& printer, const DEVMODEA& mode) {
    auto* state = new PrinterState;
    state->printer = printer;
    state->page = GeometryFor(printer, IsLandscape(mode));
    HDC dc = gdi::CreatePrinterDC(state);
    // Without a DC nothing else holds the state, so it is freed here.
    if (!dc) delete state;
    return dc;
}

PrinterState::~PrinterState() {
    // A DC destroyed in the middle of a document drops the job. After EndDoc the pointer is empty,
    // so a job already sent is not cancelled.
    if (document) document->Cancel();
}

// Returns the number of lines placed, 0 when no page is open, or GDI_ERROR when the document does
// not take the image.
int PrinterState::PlaceImage(const RECT& target, Framebuffer pixels) {
    if (!document || !pageOpen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The height is read before the pixels are moved away, as the framebuffer may be empty
    // afterwards.
    const int lines = pixels.height;
    if (!document->AddImage(PlacedImage{target, std::move(pixels)})) return static_cast<int>(GDI_ERROR);
    return lines;
}

}  // namespace platform::printing

using platform::printing::PrinterState;
using platform::printing::StateOf;

HDC ResetDCA(HDC dc, const DEVMODEA* mode) {
    PrinterState* state = StateOf(dc);
    // The page's shape may change before a document or between pages, but not while a page is
    // open.
    if (!state || !mode || state->pageOpen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A mode that does not flag an orientation keeps the current page geometry, and the call still
    // succeeds.
    if ((mode->dmFields & DM_ORIENTATION) != 0) {
        state->page = platform::printing::GeometryFor(state->printer, platform::printing::IsLandscape(*mode));
    }
    return dc;
}

int StartDocA(HDC dc, const DOCINFOA* info) {
    using namespace platform::printing;
    PrinterState* state = StateOf(dc);
    if (!state) return Fail(ERROR_INVALID_HANDLE);
    // A DC carries one document at a time; a second StartDocA needs EndDoc or AbortDoc first.
    if (!info || info->cbSize != kDocInfoRecordSize || state->document) return Fail(ERROR_INVALID_PARAMETER);
    PrinterDriver* driver = CurrentPrinterDriver();
    if (!driver) return Fail(ERROR_GEN_FAILURE);
    state->document =
        driver->BeginDocument(state->printer, state->page, info->lpszDocName ? info->lpszDocName : "");
    // A failed start leaves the pointer empty, so StartDocA can be tried again on the same DC.
    if (!state->document) return Fail(ERROR_GEN_FAILURE);
    return NextJobNumber();
}

int StartPage(HDC dc) {
    using namespace platform::printing;
    PrinterState* state = StateOf(dc);
    if (!state) return Fail(ERROR_INVALID_HANDLE);
    if (!state->document || state->pageOpen) return Fail(ERROR_INVALID_PARAMETER);
    if (!state->document->BeginPage()) return Fail(ERROR_GEN_FAILURE);
    // Set only after the document accepts the page, so a refused StartPage leaves no page open.
    state->pageOpen = true;
    return 1;
}

int EndPage(HDC dc) {
    using namespace platform::printing;
    PrinterState* state = StateOf(dc);
    if (!state) return Fail(ERROR_INVALID_HANDLE);
    if (!state->document || !state->pageOpen) return Fail(ERROR_INVALID_PARAMETER);
    // Cleared before the document is asked, so the page counts as closed even when EndPage fails.
    state->pageOpen = false;
    if (!state->document->EndPage()) return Fail(ERROR_GEN_FAILURE);
    return 1;
}

int EndDoc(HDC dc) {
    using namespace platform::printing;
    PrinterState* state = StateOf(dc);
    if (!state) return Fail(ERROR_INVALID_HANDLE);
    if (!state->document) return Fail(ERROR_INVALID_PARAMETER);
    // The document leaves the DC before anything can fail. Whatever the outcome, it is destroyed
    // on return and the DC can start a new one.
    std::unique_ptr<PrintDocument> document = std::move(state->document);
    // A page left open is not finished: the job would be half a document.
    if (state->pageOpen) {
        state->pageOpen = false;
        document->Cancel();
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (!document->Send()) return Fail(ERROR_GEN_FAILURE);
    return 1;
}

int AbortDoc(HDC dc) {
    using namespace platform::printing;
    PrinterState* state = StateOf(dc);
    if (!state) return Fail(ERROR_INVALID_HANDLE);
    if (!state->document) return Fail(ERROR_INVALID_PARAMETER);
    // Works with or without an open page, and clears both parts of the state so that StartDocA is
    // accepted again.
    state->document->Cancel();
    state->document.reset();
    state->pageOpen = false;
    return 1;
}

// A printer DC answers from its page geometry, and any other live DC as a 1024 x 768 screen at 96
// dots an inch. Unknown indexes and dead handles give 0.
int GetDeviceCaps(HDC dc, int index) {
    if (!platform::gdi::IsLiveDC(dc)) return 0;
    if (PrinterState* state = StateOf(dc)) {
        const platform::printing::PageGeometry& page = state->page;
        switch (index) {
            // The resolution covers only the printable area: on a sheet 4960 wide that prints from
            // 100 to 4860, HORZRES is 4760, PHYSICALWIDTH 4960 and PHYSICALOFFSETX 100.
            case HORZRES: return page.printable.right - page.printable.left;
            case VERTRES: return page.printable.bottom - page.printable.top;
            case LOGPIXELSX:
            case LOGPIXELSY: return page.dpi;
            case PHYSICALWIDTH: return page.sheetWidth;
            case PHYSICALHEIGHT: return page.sheetHeight;
            case PHYSICALOFFSETX: return page.printable.left;
            case PHYSICALOFFSETY: return page.printable.top;
            default: return 0;
        }
    }
    switch (index) {
        case HORZRES: return 1024;
        case VERTRES: return 768;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        default: return 0;
    }
}
