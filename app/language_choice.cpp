// Turns the `language` setting and LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// into the one language the program speaks.
#include "app/language_choice.h"

#include <sstream>

namespace {

struct Alias {
    const char* asked;
    const char* had;
};

// Names under which people ask for a language that the program has under
// another name; Portuguese readers get the Brazilian words rather than English.
constexpr Alias kAliases[] = {
    {"zh", "zh_CN"},    {"zh_SG", "zh_CN"}, {"zh_Hans", "zh_CN"}, {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"},
    {"zh_Hant", "zh_TW"}, {"no", "nb"},     {"nb_NO", "nb"},      {"no_NO", "nb"},    {"pt", "pt_BR"},
    {"C", "en"},        {"POSIX", "en"},
};

// "de_AT.UTF-8@euro" asks for "de_AT", then "de"; each with its alias.
std::vector<std::string> FormsOf(std::string asked) {
    asked = asked.substr(0, asked.find('@'));
    asked = asked.substr(0, asked.find('.'));
    for (char& c : asked) {
        if (c == '-') c = '_';
    }
    std::vector<std::string> forms;
    auto add = [&forms](const std::string& code) {
        if (code.empty()) return;
        forms.push_back(code);
        for (const Alias& alias : kAliases) {
            if (code == alias.asked) forms.push_back(alias.had);
        }
    };
    add(asked);
    if (const size_t underscore = asked.find('_'); underscore != std::string::npos) add(asked.substr(0, underscore));
    return forms;
}

bool IsPlainC(const std::string& locale) { return locale == "C" || locale == "POSIX"; }

}  // namespace

std::vector<std::vector<std::string>> WantedLanguages(const std::string& setting,
                                                      const EnvironmentLookup& environment) {
    std::vector<std::vector<std::string>> wanted;
    auto want = [&wanted](const std::string& asked) {
        std::vector<std::string> forms = FormsOf(asked);
        if (!forms.empty()) wanted.push_back(std::move(forms));
    };
    if (!setting.empty()) {
        want(setting);
        return wanted;
    }
    auto value = [&environment](const char* name) {
        const char* text = environment(name);
        return std::string(text ? text : "");
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    if (!IsPlainC(locale)) {
        std::istringstream list(value("LANGUAGE"));
        for (std::string asked; std::getline(list, asked, ':');) want(asked);
    }
    want(locale);
    return wanted;
}

std::string ChooseLanguage(const std::string& setting, const EnvironmentLookup& environment,
                           const std::function<bool(const std::string&)>& has, const LanguageComplaint& complain) {
    const std::vector<std::vector<std::string>> wanted = WantedLanguages(setting, environment);
    for (const std::vector<std::string>& forms : wanted) {
        for (const std::string& code : forms) {
            if (code == "en" || code.starts_with("en_") || has(code)) return code.starts_with("en") ? "en" : code;
        }
    }
    if (!wanted.empty()) {
        complain("the language \"" + wanted.front().front() + "\" is not one this program speaks; English is used");
    }
    return "en";
}
