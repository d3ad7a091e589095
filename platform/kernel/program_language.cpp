// The chosen language: its catalogue from the resource pack, and Translated().
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"

namespace {

// Chosen once at start, before any other thread runs, and read from then on.
struct ChosenLanguage {
    std::string code = "en";
    platform::MessageCatalogue catalogue;
};

ChosenLanguage& Chosen() {
    static ChosenLanguage chosen;
    return chosen;
}

}  // namespace

namespace platform {

const std::string& ProgramLanguage() { return Chosen().code; }

bool UseLanguage(const std::string& code) {
    ChosenLanguage& chosen = Chosen();
    chosen = ChosenLanguage{};
    if (code == "en") return true;
    HRSRC resource = FindResourceA(nullptr, code.c_str(), kMessagesType);
    std::vector<uint8_t> scratch;
    const uint8_t* bytes = ResourceData(resource, scratch);
    MessageCatalogue catalogue;
    if (!bytes || !catalogue.Read(bytes, SizeofResource(nullptr, resource)) || catalogue.Empty()) return false;
    chosen.code = code;
    chosen.catalogue = std::move(catalogue);
    return true;
}

bool HasLanguage(const std::string& code) {
    return code == "en" || (!code.empty() && FindResourceA(nullptr, code.c_str(), kMessagesType) != nullptr);
}

}  // namespace platform

const char* Translated(const char* english) {
    if (!english) return english;
    const char* found = Chosen().catalogue.Find(english);
    return found ? found : english;
}

const char* TranslatedPlural(const char* one, const char* many, unsigned long count) {
    if (const char* found = Chosen().catalogue.FindPlural(one, count)) return found;
    return count == 1 ? one : many;
}

std::string TranslatedWith(const char* english, const std::vector<std::string>& values) {
    return platform::WithValues(Translated(english), values);
}
