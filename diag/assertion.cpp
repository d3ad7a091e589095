// The assertion box: says which check failed where and lets the user go on.
#include "diag/assertion.h"

#include <cstdio>
#include <string>

#include "platform/ui/ui.h"

int ReportAssertion(const char* check, const char* file, unsigned line) {
    constexpr char kFormat[] = "at line %u in file %s: \"%s\": OK to continue.";
    const char* checkText = check != nullptr ? check : "";
    const char* fileText = file != nullptr ? file : "";
    // Measured first so that a long check or path is shown whole.
    const int length = std::snprintf(nullptr, 0, kFormat, line, fileText, checkText);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, kFormat, line, fileText, checkText);
    MessageBeep(0);
    return MessageBoxA(nullptr, text.c_str(), "ASSERTION FAILURE", MB_OKCANCEL | MB_ICONERROR | MB_TASKMODAL);
}
