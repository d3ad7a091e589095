// The resource generator: draws every picture and makes every sound and page,
// then writes the resource pack, the page files, the icons for the desktop and
// a contact sheet to look at.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/generator/art_language.h"
#include "resources/generator/catalogue.h"
#include "resources/generator/contact_sheet.h"
#include "resources/generator/desktop_icons.h"
#include "resources/generator/pages.h"
#include "resources/generator/sounds.h"

namespace {

// Takes five arguments, makes the catalogue, pages and sounds in memory, then writes the outputs
// one after another. The catalogue feeds the pack, the PNG icon and the contact sheet; the pages
// feed their own files and the sheet as well. WriteFile creates missing parent folders and
// replaces an existing file. The first step that reports failure ends the run with 1, and files
// written before it stay on disk.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The codes of po/LINGUAS: one a line, # starts a comment.
std::vector<std::string> Languages(const std::filesystem::path& linguas) {
    std::vector<std::string> codes;
    std::ifstream in(linguas);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (!line.empty()) codes.push_back(line);
    }
    return codes;
}

// One line for each word set: language, fits, missing glyphs, place, text,
// separated by tabs.
bool WriteWordsReport(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::trunc);
    for (const art::WordsNote& note : art::NotedWords()) {
        out << note.language << '\t' << (note.fits ? "fits" : "too-wide") << '\t' << note.missingGlyphs << '\t'
            << note.place << '\t' << note.text << '\n';
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(stderr,
                     "usage: %s VERSION PACK DATA_FOLDER CONTACT_SHEET ICON_FOLDER LINGUAS MO_FOLDER WORDS_REPORT\n",
                     argv[0]);
        return 2;
    }
    const std::string version = argv[1];
    const std::filesystem::path pack = argv[2], data = argv[3], sheet = argv[4], icons = argv[5], linguas = argv[6],
                                moFolder = argv[7], wordsReport = argv[8];

    Catalogue catalogue = DrawCatalogue(version);
    for (const std::string& code : Languages(linguas)) {
        const std::filesystem::path mo = moFolder / (code + ".mo");
        if (!AddLanguage(catalogue, code, ReadFile(mo), version)) {
            std::fprintf(stderr, "%s is not a compiled catalogue\n", mo.c_str());
            return 1;
        }
    }
    const std::vector<PageFile> pages = MakePages();
    if (!WriteFile(pack, PackCatalogue(catalogue, MakeSounds()))) {
        std::fprintf(stderr, "cannot write %s\n", pack.c_str());
        return 1;
    }
    for (const PageFile& page : pages) {
        if (!WriteFile(data / "SaveTW17" / page.name, page.bytes)) {
            std::fprintf(stderr, "cannot write page %s\n", page.name.c_str());
            return 1;
        }
    }
    const std::filesystem::path icon = data / "tintwell17.png";
    if (cairo_surface_write_to_png(catalogue.icons.front()->Surface(), icon.c_str()) != CAIRO_STATUS_SUCCESS ||
        !WriteContactSheet(catalogue, pages, sheet)) {
        std::fprintf(stderr, "cannot write %s or %s\n", icon.c_str(), sheet.c_str());
        return 1;
    }
    for (const LanguagePictures& language : catalogue.languages) {
        catalogue.shownLanguage = language.code;
        const std::filesystem::path languageSheet =
            sheet.parent_path() / (sheet.stem().string() + "_" + language.code + sheet.extension().string());
        if (!WriteContactSheet(catalogue, {}, languageSheet)) {
            std::fprintf(stderr, "cannot write %s\n", languageSheet.c_str());
            return 1;
        }
    }
    if (!WriteWordsReport(wordsReport)) {
        std::fprintf(stderr, "cannot write %s\n", wordsReport.c_str());
        return 1;
    }
    if (!art::WriteDesktopIcons(icons)) {
        std::fprintf(stderr, "cannot write the desktop icons into %s\n", icons.c_str());
        return 1;
    }
    return 0;
}
