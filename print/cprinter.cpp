// The print job, from the dialog to the end of the document, and the
// placement of the picture on the sheet.
#include "print/cprinter.h"

#include <cstring>
#include <optional>

#include "diag/log.h"
#include "page/load_pages.h"
#include "page/modal_work.h"
#include "platform/kernel/kernel.h"

namespace {

// Runs a whole print job from the constructor, which calls RunPrintJob and keeps only an outcome.
// GetPrinterDC fills m_printDlg in two PrintDlgA calls, a silent one for the defaults and then the
// visible dialog. RunPrintJob opens the document and page on that DC, lets BitmapSizing place the
// picture, draws it and closes both. BitmapSizing also reads the DC from m_printDlg, so
// ReleaseDialogResults comes last.
int HandleValue(const void* handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

}  // namespace

CPrinter::CPrinter(HWND owner, const char* documentName) : m_printDlg{}, m_docInfo{} {
    // A cancelled dialog also returns 1 and is logged here; only m_outcome tells it apart from a
    // failure.
    if (RunPrintJob(owner, documentName) != 0) LogMessage("CPrinter::CPrinter error trying to print");
}

CPrinter::~CPrinter() = default;

void CPrinter::GetPageRect(RECT* rect) { *rect = RECT{0, 0, kPageWidth, kPageHeight}; }

HDC CPrinter::GetPrinterDC(HWND owner) {
    // PD_RETURNDEFAULT needs hDevMode and hDevNames to be null on entry, which the clearing
    // ensures.
    std::memset(&m_printDlg, 0, sizeof m_printDlg);
    m_printDlg.lStructSize = kPrintDlgRecordSize;
    m_printDlg.hwndOwner = owner;
    m_printDlg.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    m_printDlg.nCopies = 1;
    PrintDlgA(&m_printDlg);

    // Without a default printer there is nothing to preset and nothing to
    // offer: the job ends here.
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(m_printDlg.hDevMode));
    if (!mode) return nullptr;
    // dmFields says which members count, so the bit is added to those already set.
    mode->dmFields |= DM_ORIENTATION;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    ResetDCA(m_printDlg.hDC, mode);
    GlobalUnlock(m_printDlg.hDevMode);

    // The silent call's DC gives way to the one the dialog makes.
    HDC silentDC = m_printDlg.hDC;
    // Only the flags change: hDevMode stays, so the dialog opens with landscape already chosen.
    m_printDlg.Flags = PD_HIDEPRINTTOFILE | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
    const BOOL chosen = PrintDlgA(&m_printDlg);
    if (silentDC) DeleteDC(silentDC);
    // An unchanged handle means the dialog made no new DC. Clearing it keeps ReleaseDialogResults
    // from deleting the same DC twice.
    if (m_printDlg.hDC == silentDC) m_printDlg.hDC = nullptr;
    if (!chosen) {
        m_outcome = PrintOutcome::Cancelled;
        return nullptr;
    }
    return m_printDlg.hDC;
}

// Runs on both exits of RunPrintJob. With no default device mode, any DC from the silent call is
// still in m_printDlg and is deleted here.
void CPrinter::ReleaseDialogResults() {
    if (m_printDlg.hDC) DeleteDC(m_printDlg.hDC);
    m_printDlg.hDC = nullptr;
    GlobalFree(m_printDlg.hDevMode);
    GlobalFree(m_printDlg.hDevNames);
    m_printDlg.hDevMode = nullptr;
    m_printDlg.hDevNames = nullptr;
}

int32_t CPrinter::RunPrintJob(HWND owner, const char* documentName) {
    int32_t result = 0;
    if (!GetPrinterDC(owner)) {
        LogMessage("CPrinter::CPrinter: Unable to get a printer DC");
        ReleaseDialogResults();
        return 1;
    }
    HDC dc = m_printDlg.hDC;
    LogMessage("Pinter: m_printDlg.hDC %i", HandleValue(dc));

    std::memset(&m_docInfo, 0, sizeof m_docInfo);
    m_docInfo.cbSize = kDocInfoRecordSize;
    m_docInfo.lpszDocName = documentName;

    std::optional<ModalWork> work(std::in_place, owner);

    ClearLastError();
    if (StartDocA(dc, &m_docInfo) <= 0) {
        LogMessage("Printer error: StartDoc failed");
        LogLastError();
        result = 1;
    } else if (StartPage(dc) <= 0) {
        LogMessage("CPrinter::CPrinter: StartPage failed");
        result = 1;
    } else {
        RECT rect;
        GetPageRect(&rect);
        BitmapSizing(&rect);
        GetLoadPages().PrintPicDibBottom(dc, &rect);
    }

    ClearLastError();
    if (EndPage(dc) > 0) {
        if (EndDoc(dc) > 0 && result == 0) m_outcome = PrintOutcome::Sent;
    } else {
        LogLastError();
        LogMessage("Printer error: EndPage failed");
    }

    work.reset();
    RestoreCursorAndFocus(owner);

    // Deleting the DC cancels a document that was never ended.
    ReleaseDialogResults();
    return result;
}

void CPrinter::BitmapSizing(RECT* rect) {
    LogMessage("CPrinter::BitmapSizing BEGIN");
    LogMessage("rcBMPBottom-> left %i top %i right %i bottom %i ", rect->left, rect->top, rect->right,
               rect->bottom);
    const int32_t xPage = GetDeviceCaps(m_printDlg.hDC, HORZRES);
    const int32_t yPage = GetDeviceCaps(m_printDlg.hDC, VERTRES);
    LogMessage("GetDeviceCaps : xPage %i  yPage %i", xPage, yPage);
    // Integer division truncates toward zero, a negative top included.
    const int32_t width = (xPage * 3) / 4;
    const int32_t left = (xPage - width) / 2;
    // Keeps the page's proportions, and must read right and bottom before they are overwritten. A
    // 3300 by 2550 sheet gives width 2475, left 412, height 588 * 2475 / 844 = 1724 and top 413.
    const int32_t height = (rect->bottom * width) / rect->right;
    const int32_t top = (yPage - height) / 2;
    rect->left = left;
    rect->top = top;
    rect->right = width;
    rect->bottom = height;
    LogMessage("rcBMP.left %i  top %i  right %i  bottom %i", rect->left, rect->top, rect->right, rect->bottom);
}
