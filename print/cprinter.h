// One print job: the print dialog, the sheet turned to landscape, the page
// placed three quarters wide in the middle of it, and the spooler's calls.
#pragma once

#include <cstdint>

#include "platform/printing/printing.h"
#include "platform/ui/ui.h"

constexpr const char* kPrintDocumentName = "Math Tintwell: Printing";

// How the job ended, for the picture message after it.
enum class PrintOutcome { Sent, Cancelled, Failed };

// Final: the whole job runs inside the constructor, where a derived class's
// GetPageRect could never take part.
class CPrinter final {
public:
    // Runs the whole job on the calling thread before it returns.
    CPrinter(HWND owner, const char* documentName);
    virtual ~CPrinter();
    CPrinter(const CPrinter&) = delete;
    CPrinter& operator=(const CPrinter&) = delete;

    // The page image's extent: 0, 0, 844, 588.
    virtual void GetPageRect(RECT* rect);

    // 0 when the page was printed, 1 when the job failed.
    int32_t RunPrintJob(HWND owner, const char* documentName);
    // The DC of the printer the user chose, landscape preset; null when the
    // dialog was cancelled or there is no printer.
    HDC GetPrinterDC(HWND owner);
    // In: the page rectangle. Out: left and top of the picture on the
    // sheet, its width in `right` and its height in `bottom`.
    void BitmapSizing(RECT* rect);

    PrintOutcome Outcome() const { return m_outcome; }

    PRINTDLGA m_printDlg;
    DOCINFOA m_docInfo;

private:
    PrintOutcome m_outcome = PrintOutcome::Failed;
    // The DC, device mode and names the dialog handed over end with the job.
    void ReleaseDialogResults();
};
