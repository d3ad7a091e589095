// The program's log file, log.txt in the current folder, and the last error.
#include "diag/log.h"
#include "diag/log_testing.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "platform/kernel/kernel.h"

namespace {
std::atomic<int> logOn{0};
std::atomic<DWORD> logStart{0};
}  // namespace

int LogMessage(const char* format, ...) {
    if (logOn.load() == 0) return 1;
    // Both times are cut to tenths before subtracting: a start at 12345 ms and a record at 12999
    // ms give 129 - 123 = 6.
    const auto stamp = static_cast<int32_t>(timeGetTime() / 100 - logStart.load());
    // Opening and closing the file for each record hands it to the system at once, so earlier
    // records survive a later crash.
    FILE* log = std::fopen("log.txt", "a+");
    if (log == nullptr) return 0;
    std::fprintf(log, "%i:  ", stamp);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(log, format, arguments);
    va_end(arguments);
    std::fputs("\n", log);
    std::fclose(log);
    return 1;
}

int LogStart() {
    FILE* log = std::fopen("log.txt", "wb");
    if (log == nullptr) return 0;
    std::fclose(log);
    // The start time is stored before the log is turned on, so a thread that sees it on also sees
    // the new start.
    logStart.store(timeGetTime() / 100);
    logOn.store(1);
    const std::time_t now = std::time(nullptr);
    char date[32] = "";
    ctime_r(&now, date);
    LogMessage("Log file for Tintwell: %s\nTime Message", date);
    return 1;
}

void LogStopForTesting() { logOn.store(0); }

void LogLastError() {
    // The code is read first, before another call can replace it.
    const DWORD code = GetLastError();
    if (code == 0) return;
    LPSTR text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0x400, &text, 0, nullptr);
    // The result goes unchecked because `text` stays null when no message was allocated.
    if (text != nullptr) {
        LogMessage("LogLastError: %i: %s", static_cast<int>(code), text);
        LocalFree(text);
    } else {
        LogMessage("Unknown error");
    }
}

void ClearLastError() { SetLastError(0); }
