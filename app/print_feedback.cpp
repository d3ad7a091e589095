// Whether a print may go now, the print itself, and the picture that says
// how it went.
#include "app/print_feedback.h"

#include <algorithm>
#include <string>

#include "app/grown_up_settings.h"
#include "app/picture_message.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel.h"
#include "print/cprinter.h"

namespace {

// Beside the pages, in the user's own data folder: the calendar second of
// the last print that went out, so that print_interval holds across runs.
constexpr const char* kLastPrintFile = "lastprint.dta";
constexpr const char* kUnfinishedLastPrintFile = "lastprint.dta.tmp";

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
    if (outcome != PrintOutcome::Cancelled)
        ShowPictureMessage(window, outcome == PrintOutcome::Sent ? "PrintSentMsg" : "PrintFailedMsg");
    SetFocus(window);
    return 1;
}

void ResetPrintFeedback() {
    printedBefore = false;
    lastPrintMs = 0;
    lastRunsPrintRecalled = false;
}
