// The code points of UTF-8 text, for the places that hand text on in
// another form (UTF-16 templates, a font's glyph check).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A byte that starts no sequence stands for itself; a sequence cut short
// ends the text.
std::vector<char32_t> CodePoints(std::string_view utf8);
// The code points back in UTF-8.
std::string Utf8Of(const std::vector<char32_t>& points);

// Letters of the scripts written right to left that the program's languages
// use: Arabic (with its presentation forms) and Hebrew.
bool IsArabic(char32_t c);
bool IsHebrew(char32_t c);
// True when the text has a letter of either.
bool ReadsRightToLeft(std::string_view utf8);

}  // namespace platform
