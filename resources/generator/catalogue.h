// Every resource of the program under its name or id, as the generator draws
// and packs it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/generator/art_kit.h"
#include "resources/generator/sounds.h"

struct CataloguePicture {
    std::string name;  // empty for a bitmap found by id
    int id = 0;
    std::unique_ptr<art::Canvas> image;
};

// The pictures with words on them, drawn again in one language, and that
// language's compiled catalogue for the words the program sets itself.
struct LanguagePictures {
    std::string code;
    std::vector<uint8_t> messages;
    std::vector<CataloguePicture> pictures;
};

struct Catalogue {
    std::vector<CataloguePicture> bitmaps;
    std::vector<LanguagePictures> languages;
    // Bitmap(name) finds this language's picture first; empty for English.
    std::string shownLanguage;
    std::unique_ptr<art::Canvas> editCursor;
    std::vector<std::unique_ptr<art::Canvas>> icons;  // 64, 48 and 32 pixels
    const art::Canvas& Bitmap(const std::string& name) const;
    const art::Canvas& Bitmap(int id) const;
};

Catalogue DrawCatalogue(const std::string& version);
// Draws the pictures with words in language `code` from its compiled
// catalogue; false for bytes that are not one.
bool AddLanguage(Catalogue& catalogue, const std::string& code, std::vector<uint8_t> messages,
                 const std::string& version);
// The resource pack: the bitmaps, the sounds, the cursor, the icon and the strings.
std::vector<uint8_t> PackCatalogue(const Catalogue& catalogue, const std::vector<WaveClip>& sounds);
