// A page's name: its own title from the file beside it, else the one list that the title strips are drawn from.
#include "page/page_titles.h"

#include "page/page_counter.h"
#include "page/title_names.h"
#include "platform/kernel/kernel.h"

const char* PageTitleName(int pageNumber) { return kTitleNames[pageTitleIndex[pageNumber]]; }

std::string OwnTitlePath(const char* pagePath) { return std::string(pagePath) + ".title"; }

bool IsFitTitle(const std::string& title) {
    if (title.empty() || title.size() > kLongestTitle || title[0] == '.' || title[0] == ' ') return false;
    for (const char c : title)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return true;
}

std::optional<std::string> OwnTitle(const char* pagePath) {
    HANDLE file = CreateFileA(OwnTitlePath(pagePath).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    char text[kLongestTitle + 2];
    DWORD got = 0;
    const bool read = ReadFile(file, text, sizeof text, &got, nullptr);
    CloseHandle(file);
    if (!read) return std::nullopt;
    std::string title(text, got);
    if (!title.empty() && title.back() == '\n') title.pop_back();
    if (!IsFitTitle(title)) return std::nullopt;
    return title;
}

std::string PageTitle(int pageNumber) {
    return OwnTitle(pageFileNames[pageNumber]).value_or(PageTitleName(pageNumber));
}
