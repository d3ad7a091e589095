// Which language the program speaks: the grown-ups' `language` setting, else
// the person's environment read the way gettext reads it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The environment's variable of that name, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
// Told the one line about a language the program does not have.
using LanguageComplaint = std::function<void(const std::string&)>;

// The language codes to try, best first, each followed by the forms it falls
// back to ("de_AT" then "de"): the setting alone when there is one; else
// LANGUAGE's list, then the locale of LC_ALL, LC_MESSAGES or LANG (the first
// set); LANGUAGE is passed over when that locale is C or POSIX, as gettext does.
std::vector<std::vector<std::string>> WantedLanguages(const std::string& setting,
                                                      const EnvironmentLookup& environment);

// The first wanted language that the program has (`has` answers), or "en".
// When a language other than English was asked for and none of them is had,
// tells one line and gives "en".
std::string ChooseLanguage(const std::string& setting, const EnvironmentLookup& environment,
                           const std::function<bool(const std::string&)>& has, const LanguageComplaint& complain);
