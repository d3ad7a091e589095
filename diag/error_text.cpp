// Turns an error code into a short sentence part through FormatMessageA.
#include "diag/error_text.h"

#include <cctype>

#include "platform/kernel/kernel.h"

std::string ErrorText(DWORD error) {
    LPSTR text = nullptr;
    // With ALLOCATE_BUFFER the call allocates the text itself and stores its address in `text`,
    // hence the cast of a pointer to the pointer. IGNORE_INSERTS leaves placeholders unexpanded,
    // as no arguments are passed.
    if (!FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                        nullptr, error, 0, reinterpret_cast<LPSTR*>(&text), 0, nullptr)) {
        return "error " + std::to_string(error);
    }
    std::string said(text);
    // Freed only after `said` holds its own copy.
    LocalFree(text);
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == '.')) said.pop_back();
    return said;
}

std::string ErrorPhrase(DWORD error) {
    std::string phrase = ErrorText(error);
    // tolower is undefined for negative values, so a char above 0x7F must become unsigned first.
    if (!phrase.empty()) phrase[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(phrase[0])));
    return phrase;
}
