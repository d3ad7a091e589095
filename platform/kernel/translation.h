// The program's words in the chosen language, from a compiled gettext
// catalogue (.mo) that the resource pack carries for each language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// Marks an English text for the catalogues where it is only stored, not yet
// shown; Translated() turns it into the chosen language where it is shown.
#define N_(english) english

namespace platform {

// One catalogue in the .mo layout: a header, then the offsets and lengths of
// the English texts and of their translations.
class MessageCatalogue {
public:
    // False, and an empty catalogue, for bytes that are not a whole .mo of
    // either byte order.
    bool Read(const uint8_t* bytes, size_t size);
    // Null where the catalogue has no translation of `english`.
    const char* Find(std::string_view english) const;
    bool Empty() const { return m_texts.empty(); }

private:
    std::unordered_map<std::string, std::string> m_texts;
};

// The language of the words the program shows: "en" until one is chosen.
const std::string& ProgramLanguage();
// Chooses `code` ("fr", "pt_BR") when the resource pack has its catalogue:
// Translated() then answers from it, and FindResourceA prefers the
// resource named "<name>.<code>" to "<name>". False, and English, when the
// pack has no such language; "en" is always there.
bool UseLanguage(const std::string& code);
// Whether the resource pack has `code`'s catalogue ("en" it always has).
bool HasLanguage(const std::string& code);

}  // namespace platform

// `english` in the chosen language; `english` itself where the catalogue
// has nothing for it.
const char* Translated(const char* english);

namespace platform {
// `pattern` with its first "%s" or "%d" replaced by `value`: a translated
// sentence may put the value anywhere in it.
std::string WithValue(const std::string& pattern, const std::string& value);
}  // namespace platform
