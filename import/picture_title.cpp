// Words from a file name, for the title strip of the page made from it.
#include "import/picture_title.h"

#include <algorithm>
#include <vector>

#include "page/page_titles.h"

namespace {

// Letters of other scripts arrive as UTF-8 bytes of 0x80 and up; they stay in their words.
bool InWord(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80; }

bool AllDigits(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TitleFromFileName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    std::vector<std::string> words(1);
    for (const char c : name) {
        if (InWord(static_cast<unsigned char>(c))) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    std::string title;
    for (std::string& word : words) {
        if (word.empty() || AllDigits(word)) continue;
        if (word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
        const std::string longer = title.empty() ? word : title + " " + word;
        if (longer.size() > kLongestTitle) break;
        title = longer;
    }
    return title;
}
