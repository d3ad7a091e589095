// The program's log file, log.txt in the current folder, and the last error.
#include "diag/log.h"
#include "diag/log_testing.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/kernel/kernel.h"

namespace {
std::atomic<int> logOn{0};
std::atomic<DWORD> logStart{0};
}  // namespace

namespace {

// Through the kernel's files, so that a link planted at log.txt is not written through.
// The caller's last error is left as it was: a log line often comes
// between a failure and the look at why.
bool AppendToLog(const char* text, size_t length) {
    const DWORD callersError = GetLastError();
    HANDLE log = CreateFileA("log.txt", GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    bool ok = log != INVALID_HANDLE_VALUE;
    if (ok) {
        DWORD written = 0;
        ok = SetFilePointer(log, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER &&
             WriteFile(log, text, static_cast<DWORD>(length), &written, nullptr);
        CloseHandle(log);
    }
    SetLastError(callersError);
    return ok;
}

}  // namespace

int LogMessage(const char* format, ...) {
    if (logOn.load() == 0) return 1;
    const auto stamp = static_cast<int32_t>(timeGetTime() / 100 - logStart.load());
    std::string line = std::to_string(stamp) + ":  ";
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length > 0) {
        const size_t start = line.size();
        line.resize(start + static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data() + start, static_cast<size_t>(length) + 1, format, arguments);
        line.pop_back();
    }
    va_end(arguments);
    line += '\n';
    return AppendToLog(line.data(), line.size()) ? 1 : 0;
}

int LogStart() {
    HANDLE log = CreateFileA("log.txt", GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
    if (log == INVALID_HANDLE_VALUE) return 0;
    CloseHandle(log);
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
