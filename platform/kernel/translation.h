// The program's words in the chosen language, from a compiled gettext
// catalogue (.mo) that the resource pack carries for each language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The form of the plural text `english` (its singular) that suits
    // `count`, by the catalogue's Plural-Forms rule; null where it has none.
    const char* FindPlural(std::string_view english, unsigned long count) const;
    bool Empty() const { return m_texts.empty(); }

private:
    // A plural text's forms are kept together, each ending in '\0'.
    std::unordered_map<std::string, std::string> m_texts;
    std::string m_pluralRule;
};

// The form that the gettext Plural-Forms expression `rule` ("n != 1",
// "n==1 ? 0 : n%10>=2 ... ? 1 : 2") picks for `count`; -1 when the rule is
// not one it can read.
long PluralForm(std::string_view rule, unsigned long count);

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
// `one` or `many` in the chosen language, in the form that suits `count`
// (Arabic has six forms, Polish three, Japanese one).
const char* TranslatedPlural(const char* one, const char* many, unsigned long count);

namespace platform {
// `pattern` with its "%s" and "%d" replaced by `values` in turn, "%2$s" by
// the second and "%%" by "%": a translated sentence may put the values
// anywhere in it, in any order.
std::string WithValues(const std::string& pattern, const std::vector<std::string>& values);
inline std::string WithValue(const std::string& pattern, const std::string& value) {
    return WithValues(pattern, {value});
}
}  // namespace platform

// `english` in the chosen language with `values` filled in, for a sentence
// that says a file, a key or a number.
std::string TranslatedWith(const char* english, const std::vector<std::string>& values);
