// The message is drawn straight onto the window and taken away by drawing
// the page over it again once its time is up.
#include "app/print_feedback.h"

#include "app/grown_up_settings.h"
#include "app/shell_state.h"
#include "page/load_pages.h"
#include "platform/kernel/kernel.h"
#include "print/cprinter.h"
#include "screen/dialogs.h"

namespace {

constexpr UINT_PTR kPrintMessageTimer = 0x504D;  // "PM"
// While a dialog holds the window the page cannot be drawn; look again soon.
constexpr UINT kRetryMs = 100;

const char* shownPicture = nullptr;  // the message up now, if any
bool printedBefore = false;
DWORD lastPrintMs = 0;

bool MayPrintNow() {
    const GrownUpSettings& settings = CurrentSettings();
    if (!settings.printing) return false;
    if (!printedBefore || settings.printIntervalSeconds == 0) return true;
    return GetTickCount() - lastPrintMs >= static_cast<DWORD>(settings.printIntervalSeconds) * 1000;
}

// As the resource generator draws the two pictures.
constexpr int kMessageWidth = 240;
constexpr int kMessageHeight = 180;

void Draw(HDC dc, const char* picture) {
    PaintBitmapBackground(dc, picture, (kDrawingArea.left + kDrawingArea.right - kMessageWidth) / 2,
                          (kDrawingArea.top + kDrawingArea.bottom - kMessageHeight) / 2);
}

void Show(HWND window, bool sent) {
    shownPicture = sent ? "PrintSentMsg" : "PrintFailedMsg";
    HDC dc = GetDC(window);
    Draw(dc, shownPicture);
    ReleaseDC(window, dc);
    SetTimer(window, kPrintMessageTimer, kPrintMessageMs, nullptr);
}

}  // namespace

LRESULT PrintWithFeedback(HWND window) {
    PrintOutcome outcome = PrintOutcome::Failed;
    if (MayPrintNow()) {
        CPrinter printer(window, kPrintDocumentName);
        outcome = printer.Outcome();
    }
    if (outcome == PrintOutcome::Sent) {
        printedBefore = true;
        lastPrintMs = GetTickCount();
    }
    if (outcome != PrintOutcome::Cancelled) Show(window, outcome == PrintOutcome::Sent);
    SetFocus(window);
    return 1;
}

void DrawPrintMessage(HDC dc) {
    if (shownPicture) Draw(dc, shownPicture);
}

bool OnPrintMessageTimer(HWND window, UINT_PTR id) {
    if (id != kPrintMessageTimer) return false;
    if (!IsWindowEnabled(window) || endingScreenUp) {
        SetTimer(window, kPrintMessageTimer, kRetryMs, nullptr);
        return true;
    }
    KillTimer(window, kPrintMessageTimer);
    shownPicture = nullptr;
    // Without a page to draw over it, the whole screen is painted again.
    if (!GetLoadPages().RedrawPicDib(window)) InvalidateRect(window, nullptr, FALSE);
    return true;
}

void ResetPrintFeedback() {
    shownPicture = nullptr;
    printedBefore = false;
    lastPrintMs = 0;
}
