// Every language of po/LINGUAS in the resource pack: its catalogue with every
// text of the template, its own pictures with words at the English sizes, and
// each word the generator set fitting its place with no glyph missing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "resources/resource_pack.h"
#include "tests/support/catalogue_texts.h"

namespace {

struct WordsNote {
    std::string fits;
    std::string missing;
    std::string place;
    std::string text;
};

// The generator's note of every word it set, by language.
std::map<std::string, std::vector<WordsNote>> NotedWords() {
    std::map<std::string, std::vector<WordsNote>> notes;
    std::ifstream in(TW_WORDS_REPORT);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string language;
        WordsNote note;
        std::getline(fields, language, '\t');
        std::getline(fields, note.fits, '\t');
        std::getline(fields, note.missing, '\t');
        std::getline(fields, note.place, '\t');
        std::getline(fields, note.text);
        notes[language].push_back(note);
    }
    return notes;
}

platform::MessageCatalogue PackedCatalogue(const std::string& code) {
    platform::MessageCatalogue catalogue;
    HRSRC resource = FindResourceA(nullptr, code.c_str(), platform::kMessagesType);
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, resource)));
    EXPECT_TRUE(bytes && catalogue.Read(bytes, SizeofResource(nullptr, resource))) << "no catalogue for " << code;
    return catalogue;
}

SIZE BitmapSize(const std::string& name) {
    HBITMAP bitmap = LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    if (!bitmap) return {0, 0};
    const platform::Framebuffer& surface = *platform::gdi::BitmapSurface(bitmap);
    const SIZE size{surface.width, surface.height};
    DeleteObject(bitmap);
    return size;
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u); }
    void TearDown() override { platform::UseLanguage("en"); }
};

TEST_F(Languages, EveryLanguageHasEveryTextAndItsOwnPicturesWithWords) {
    const std::vector<TemplateText> texts = TemplateTexts();
    ASSERT_GT(texts.size(), 80u);
    const char* worded[] = {"Titles",     "QuitBtn",      "QuitBtnDn",    "PrintBtn",     "PrintBtnDn",
                            "ClearBtn",   "ClearBtnDn",   "InfoBtn",      "InfoBtnDn",    "UpBtn",
                            "UpBtnDn",    "DownBtn",      "DownBtnDn",    "OKButtonUp",   "OKButtonDown",
                            "QuitBtnUpEnd", "QuitBtnDnEnd", "AboutTextFrame", "EndingScrn"};
    for (const std::string& code : ListedLanguages()) {
        SCOPED_TRACE(code);
        const platform::MessageCatalogue catalogue = PackedCatalogue(code);
        for (const TemplateText& text : texts)
            EXPECT_NE(catalogue.Find(text.english), nullptr) << "\"" << text.english << "\"";
        for (const char* name : worded) {
            SCOPED_TRACE(name);
            platform::UseLanguage("en");
            const SIZE english = BitmapSize(name);
            ASSERT_TRUE(platform::UseLanguage(code));
            EXPECT_NE(FindResourceA(nullptr, (std::string(name) + "." + code).c_str(), RT_BITMAP), nullptr);
            const SIZE own = BitmapSize(name);
            EXPECT_EQ(own.cx, english.cx);
            EXPECT_EQ(own.cy, english.cy);
        }
    }
}

TEST_F(Languages, EveryWordSetOnAPictureFitsItsPlaceAndHasAllItsGlyphs) {
    const auto notes = NotedWords();
    ASSERT_TRUE(notes.count("en")) << "no notes in " TW_WORDS_REPORT;
    std::vector<std::string> all = ListedLanguages();
    all.push_back("en");
    for (const std::string& code : all) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(notes.count(code));
        const std::vector<WordsNote>& noted = notes.at(code);
        EXPECT_EQ(noted.size(), notes.at("en").size()) << "every place noted in every language";
        for (const WordsNote& note : noted) {
            EXPECT_EQ(note.fits, "fits") << note.place << ": " << note.text;
            EXPECT_EQ(note.missing, "0") << note.place << ": " << note.text << " has glyphs no font draws";
        }
    }
}

TEST_F(Languages, AChosenLanguageIsSpokenAndAnUnknownOneLeavesEnglish) {
    ASSERT_TRUE(platform::UseLanguage("fr"));
    EXPECT_EQ(platform::ProgramLanguage(), "fr");
    EXPECT_STREQ(Translated("Landscape"), "Paysage");
    EXPECT_STREQ(Translated("not a text of the program"), "not a text of the program");
    for (const char* unknown : {"xx", "", "FR.BITMAP", "../fr"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(platform::HasLanguage(unknown));
        EXPECT_FALSE(platform::UseLanguage(unknown));
        EXPECT_EQ(platform::ProgramLanguage(), "en");
        EXPECT_STREQ(Translated("Landscape"), "Landscape");
    }
}

}  // namespace
