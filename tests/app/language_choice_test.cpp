// Which language the setting and the environment choose, the one line for a
// language the program lacks, and the program showing the chosen words.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/language_choice.h"
#include "platform/kernel/translation.h"
#include "tests/app/running_program.h"
#include "tests/support/resource_bitmap.h"

namespace {

using Environment = std::map<std::string, std::string>;

struct Choice {
    std::string language;
    std::vector<std::string> complaints;
};

Choice Choose(const std::string& setting, const Environment& environment) {
    Choice choice;
    const auto lookup = [&environment](const char* name) -> const char* {
        auto at = environment.find(name);
        return at == environment.end() ? nullptr : at->second.c_str();
    };
    const auto has = [](const std::string& code) {
        for (const char* had : {"fr", "de", "pt_BR", "nb", "zh_CN", "zh_TW"}) {
            if (code == had) return true;
        }
        return false;
    };
    choice.language = ChooseLanguage(setting, lookup, has, [&choice](const std::string& line) {
        choice.complaints.push_back(line);
    });
    return choice;
}

TEST(LanguageChoice, TheSettingWinsThenLanguageThenTheLocaleVariables) {
    struct Case {
        const char* what;
        const char* setting;
        Environment environment;
        const char* chosen;
    };
    const Case cases[] = {
        {"nothing set", "", {}, "en"},
        {"LANG", "", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"LC_MESSAGES over LANG", "", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
        {"LC_ALL over LC_MESSAGES", "", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},
        {"LANGUAGE over LC_ALL", "", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {"LANGUAGE's first one had", "", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "sw:de:fr"}}, "de"},
        {"LANGUAGE passed over under the C locale", "", {{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, "en"},
        {"but not under C.UTF-8", "", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {"an empty LC_ALL is not set", "", {{"LC_ALL", ""}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
        {"the setting over everything", "de", {{"LANGUAGE", "fr"}, {"LC_ALL", "fr_FR.UTF-8"}}, "de"},
        {"the setting may be a locale name", "fr_BE.UTF-8@euro", {}, "fr"},
        {"English asked for", "", {{"LANGUAGE", "en_GB:fr"}}, "en"},
        {"country kept where it is had", "", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"Portuguese of Portugal", "", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {"Norwegian", "", {{"LANG", "no_NO.UTF-8"}}, "nb"},
        {"Bokmål by its own name", "", {{"LANGUAGE", "nb_NO"}}, "nb"},
        {"Chinese of Hong Kong", "", {{"LANG", "zh_HK.UTF-8"}}, "zh_TW"},
        {"Chinese without a country", "", {{"LANGUAGE", "zh"}}, "zh_CN"},
        {"a tag written with a hyphen", "", {{"LANGUAGE", "zh-TW"}}, "zh_TW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Choice choice = Choose(c.setting, c.environment);
        EXPECT_EQ(choice.language, c.chosen);
        EXPECT_TRUE(choice.complaints.empty());
    }
}

TEST(LanguageChoice, ALanguageNotHadFallsBackToEnglishWithOneLine) {
    struct Case {
        const char* setting;
        Environment environment;
        const char* named;
    };
    const Case cases[] = {
        {"xx", {{"LANG", "fr_FR.UTF-8"}}, "xx"},
        {"", {{"LANG", "sw_KE.UTF-8"}}, "sw_KE"},
        {"", {{"LANGUAGE", "sw:eo"}, {"LANG", "am_ET.UTF-8"}}, "sw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const Choice choice = Choose(c.setting, c.environment);
        EXPECT_EQ(choice.language, "en");
        ASSERT_EQ(choice.complaints.size(), 1u);
        EXPECT_EQ(choice.complaints[0],
                  std::string("the language \"") + c.named + "\" is not one this program speaks; English is used");
    }
}

class ChosenLanguage : public RunningProgram {
protected:
    void TearDown() override {
        RunningProgram::TearDown();
        platform::UseLanguage("en");
    }

    // How many pixels of the w x h area at (x, y) differ from the bitmap.
    static int WrongPixels(int x, int y, int w, int h, const platform::Framebuffer& bitmap) {
        int wrong = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column)
                wrong += platform::ui::Screen().At(x + column, y + row) != bitmap.At(column, row);
        return wrong;
    }
};

// Nothing here asks the C library for a locale, so a language whose locale
// the machine has not generated (a fresh Debian has only C.UTF-8) is spoken all the same.
TEST_F(ChosenLanguage, TheProgramShowsTheChosenLanguagesPicturesWhetherOrNotItsLocaleIsGenerated) {
    const Environment environment = {{"LANG", "fr_FR.UTF-8"}};
    const auto lookup = [&environment](const char* name) -> const char* {
        auto at = environment.find(name);
        return at == environment.end() ? nullptr : at->second.c_str();
    };
    const std::string code = ChooseLanguage("", lookup, platform::HasLanguage, [](const std::string& line) {
        ADD_FAILURE() << line;
    });
    ASSERT_EQ(code, "fr");
    ASSERT_TRUE(platform::UseLanguage(code));
    EXPECT_STREQ(Translated("Cancel"), "Annuler");
    const platform::Framebuffer french = ResourceBitmap("QuitBtn");
    platform::UseLanguage("en");
    const platform::Framebuffer english = ResourceBitmap("QuitBtn");
    ASSERT_TRUE(platform::UseLanguage(code));
    ASSERT_EQ(french.width, 128);
    EXPECT_NE(french.pixels, english.pixels) << "the French button has its own word";

    Start();
    EnterColoring();
    EXPECT_EQ(WrongPixels(13, 20, 128, 50, french), 0) << "the Quit button in French";
}

}  // namespace
