// The message is drawn straight onto the window and taken away by drawing
// the page over it again once its time is up.
#include "app/print_feedback.h"

#include <algorithm>
#include <string>

#include "app/grown_up_settings.h"
#include "app/shell_state.h"
#include "page/load_pages.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel.h"
#include "print/cprinter.h"
#include "screen/dialogs.h"

namespace {

constexpr UINT_PTR kPrintMessageTimer = 0x504D;  // "PM"
// While a dialog holds the window the page cannot be drawn; look again soon.
constexpr UINT kRetryMs = 100;

// Beside the pages, in the user's own data folder: the calendar second of
// the last print that went out, so that print_interval holds across runs.
constexpr const char* kLastPrintFile = "lastprint.dta";
constexpr const char* kUnfinishedLastPrintFile = "lastprint.dta.tmp";

const char* shownPicture = nullptr;  // the message up now, if any
bool printedBefore = false;
DWORD lastPrintMs = 0;
bool lastRunsPrintRecalled = false;

bool ReadLastPrint(int64_t& seconds) {
    HANDLE file = CreateFileA(kLastPrintFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    char text[24] = {};
    DWORD read = 0;
    const bool ok = ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    if (!ok || read == 0) return false;
    seconds = 0;
    DWORD at = 0;
    for (; at < read && at < 18 && text[at] >= '0' && text[at] <= '9'; ++at) seconds = seconds * 10 + (text[at] - '0');
    return at > 0 && (at == read || text[at] == '\n');
}

// Replaced whole, so a crash never leaves half a number.
void RememberLastPrint() {
    const std::string text = std::to_string(platform::CurrentClock().CalendarSeconds()) + "\n";
    HANDLE file = CreateFileA(kUnfinishedLastPrintFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    if (CloseHandle(file) && ok && MoveFileExA(kUnfinishedLastPrintFile, kLastPrintFile, MOVEFILE_REPLACE_EXISTING))
        return;
    DeleteFileA(kUnfinishedLastPrintFile);
}

// The last print of an earlier run becomes a tick of this one. A calendar
// put back since makes it look later than now: it counts as just now.
void RecallLastRunsPrint() {
    if (lastRunsPrintRecalled) return;
    lastRunsPrintRecalled = true;
    int64_t seconds = 0;
    if (printedBefore || !ReadLastPrint(seconds)) return;
    // No interval is longer, so an older print counts as that old.
    const int64_t ago = std::clamp<int64_t>(platform::CurrentClock().CalendarSeconds() - seconds, 0,
                                            kLongestPrintIntervalSeconds);
    printedBefore = true;
    lastPrintMs = GetTickCount() - static_cast<DWORD>(ago * 1000);
}

bool MayPrintNow() {
    const GrownUpSettings& settings = CurrentSettings();
    if (!settings.printing) return false;
    if (settings.printIntervalSeconds == 0) return true;
    RecallLastRunsPrint();
    if (!printedBefore) return true;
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
        RememberLastPrint();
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
    lastRunsPrintRecalled = false;
}
