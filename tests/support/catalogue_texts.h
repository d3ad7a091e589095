// The languages of po/LINGUAS and the texts of the catalogues' template, with
// where the sources mark each, for tests that go over every language and text.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> ListedLanguages() {
    std::vector<std::string> codes;
    std::ifstream in(TW_PO_DIR "/LINGUAS");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        if (std::string code; words >> code) codes.push_back(code);
    }
    return codes;
}

// English first, then the listed languages.
inline std::vector<std::string> EveryLanguage() {
    std::vector<std::string> codes = ListedLanguages();
    codes.insert(codes.begin(), "en");
    return codes;
}

struct TemplateText {
    std::string english;                  // as the program asks for it, escapes undone
    std::vector<std::string> references;  // "path:line" of each place that marks it
};

// Every text of the template but its header.
inline std::vector<TemplateText> TemplateTexts() {
    std::vector<TemplateText> texts;
    std::ifstream in(TW_PO_DIR "/tintwell17.pot");
    std::vector<std::string> references;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#: ", 0) == 0) {
            std::istringstream places(line.substr(3));
            for (std::string place; places >> place;) references.push_back(place);
            continue;
        }
        if (line.rfind("msgid \"", 0) != 0 || line.size() < 9 || line.back() != '"') continue;
        const std::string quoted = line.substr(7, line.size() - 8);
        std::string text;
        for (size_t i = 0; i < quoted.size(); ++i) {
            const char c = quoted[i];
            if (c == '\\' && i + 1 < quoted.size()) {
                const char next = quoted[++i];
                text += next == 'n' ? '\n' : next;
            } else {
                text += c;
            }
        }
        texts.push_back(TemplateText{text, references});
        references.clear();
    }
    return texts;
}
