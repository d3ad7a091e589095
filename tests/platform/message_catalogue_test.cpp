// Reading compiled catalogues of either byte order, refusing broken ones,
// choosing a plural form by the catalogue's own rule, and filling values
// into a translated pattern.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/translation.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A .mo as msgfmt lays it out: header, the two tables, then the texts.
std::vector<uint8_t> CompiledCatalogue(const Pairs& pairs, bool bigEndian = false) {
    std::vector<uint8_t> bytes;
    auto word = [&bytes, bigEndian](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (bigEndian ? 24 - 8 * i : 8 * i)));
    };
    const auto count = static_cast<uint32_t>(pairs.size());
    const uint32_t englishTable = 28, translatedTable = englishTable + 8 * count;
    uint32_t text = translatedTable + 8 * count;
    word(0x950412de);
    word(0);
    word(count);
    word(englishTable);
    word(translatedTable);
    word(0);
    word(0);
    std::string texts;
    for (int side = 0; side < 2; ++side) {
        for (const auto& [english, translated] : pairs) {
            const std::string& t = side == 0 ? english : translated;
            word(static_cast<uint32_t>(t.size()));
            word(text);
            text += static_cast<uint32_t>(t.size()) + 1;
            texts += t;
            texts += '\0';
        }
    }
    bytes.insert(bytes.end(), texts.begin(), texts.end());
    return bytes;
}

TEST(MessageCatalogue, FindsEachTranslationInEitherByteOrder) {
    const Pairs pairs = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                         {"Cancel", "Annuler"},
                         {"Printer %d", "Imprimante %d"},
                         {"Bye-bye!", "\xD9\x85\xD8\xB9 \xD8\xA7\xD9\x84\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\xD8\xA9!"},
                         {std::string("one page\0many pages", 19), std::string("une page\0des pages", 18)},
                         {"Untranslated", ""}};
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::vector<uint8_t> bytes = CompiledCatalogue(pairs, bigEndian);
        platform::MessageCatalogue catalogue;
        ASSERT_TRUE(catalogue.Read(bytes.data(), bytes.size()));
        EXPECT_STREQ(catalogue.Find("Cancel"), "Annuler");
        EXPECT_STREQ(catalogue.Find("Printer %d"), "Imprimante %d");
        EXPECT_STREQ(catalogue.Find("Bye-bye!"), pairs[3].second.c_str());
        EXPECT_STREQ(catalogue.Find("one page"), "une page") << "a plural form stands by its singular";
        EXPECT_EQ(catalogue.Find("Untranslated"), nullptr) << "an empty translation is no translation";
        EXPECT_EQ(catalogue.Find(""), nullptr) << "the header is not a word";
        EXPECT_EQ(catalogue.Find("Print"), nullptr);
    }
}

TEST(MessageCatalogue, BytesThatAreNotAWholeCatalogueAreRefused) {
    const std::vector<uint8_t> good = CompiledCatalogue({{"Cancel", "Annuler"}});
    std::vector<uint8_t> badMagic = good;
    badMagic[0] ^= 0xFF;
    std::vector<uint8_t> textOutside = good;
    textOutside[28 + 4] = 0xF0;  // the English text's offset, far past the end
    std::vector<uint8_t> tooMany = good;
    tooMany[8] = 0xFF;  // a count whose tables run past the end
    const std::vector<uint8_t> truncated(good.begin(), good.end() - 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c : {Case{"not a catalogue", badMagic}, Case{"a text outside", textOutside},
                          Case{"tables too long", tooMany}, Case{"cut short", truncated}, Case{"empty", {}}}) {
        SCOPED_TRACE(c.what);
        platform::MessageCatalogue catalogue;
        EXPECT_FALSE(catalogue.Read(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(catalogue.Empty());
    }
}

TEST(MessageCatalogue, ValuesGoWhereverTheTranslatedPatternPutsThem) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"Printer %d", {"3"}, "Printer 3"},
        {"%s \xD9\x86\xD8\xB3\xD8\xAE\xD8\xA9", {"3"}, "3 \xD9\x86\xD8\xB3\xD8\xAE\xD8\xA9"},
        {"100% %s", {"3"}, "100% 3"},
        {"no value", {"3"}, "no value"},
        {"ends in %", {"3"}, "ends in %"},
        {"page %s is missing (%s)", {"p.col", "gone"}, "page p.col is missing (gone)"},
        {"%2$s: %1$s", {"p.col", "gone"}, "gone: p.col"},
        {"%1$s, %1$s", {"p.col", "gone"}, "p.col, p.col"},
        {"100%% of %s", {"p.col", "gone"}, "100% of p.col"},
        {"%s %s %s", {"p.col", "gone"}, "p.col gone %s"},  // a value too few is left as it is, not read past the end
        {"%3$s", {"p.col", "gone"}, "%3$s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(platform::WithValues(c.pattern, c.values), c.filled);
    }
}

TEST(MessageCatalogue, APluralTextTakesTheFormItsLanguagesRuleGivesTheCount) {
    const std::string arabic = "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5";
    const std::string polish = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
    struct Case {
        std::string rule;
        std::vector<std::pair<unsigned long, long>> countsAndForms;
    };
    const Case cases[] = {
        {"(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
        {"(n > 1)", {{0, 0}, {1, 0}, {2, 1}}},
        {"0;", {{1, 0}, {7, 0}}},
        {arabic, {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3}}},
        {polish, {{1, 0}, {3, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}}},
        {"(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", {{1, 0}, {4, 1}, {5, 2}}},
        {"!(n % 10) ? 1 : 0", {{10, 1}, {11, 0}}},
    };
    for (const Case& c : cases) {
        for (const auto& [count, form] : c.countsAndForms) {
            SCOPED_TRACE(c.rule + " for " + std::to_string(count));
            EXPECT_EQ(platform::PluralForm(c.rule, count), form);
        }
    }
    // A rule it cannot read gives no form, and the English one is used.
    const std::vector<std::string> unreadable = {"",       "n ? 1",  "(n != 1", "n / 0",
                                                 "n ! 1",  "m != 1", std::string(200, '(') + "n"};
    for (const std::string& bad : unreadable) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(platform::PluralForm(bad, 2), -1);
    }

    const Pairs pairs = {{"", "Plural-Forms: nplurals=3; plural=" + polish + ";\n"},
                         {std::string("%d speck\0%d specks", 18), std::string("%d plamka\0%d plamki\0%d plamek", 29)}};
    const std::vector<uint8_t> bytes = CompiledCatalogue(pairs);
    platform::MessageCatalogue catalogue;
    ASSERT_TRUE(catalogue.Read(bytes.data(), bytes.size()));
    EXPECT_STREQ(catalogue.FindPlural("%d speck", 1), "%d plamka");
    EXPECT_STREQ(catalogue.FindPlural("%d speck", 3), "%d plamki");
    EXPECT_STREQ(catalogue.FindPlural("%d speck", 5), "%d plamek");
    EXPECT_EQ(catalogue.FindPlural("%d gap", 5), nullptr);
}

TEST(MessageCatalogue, APluralTextWithTooFewFormsOrNoRuleGivesNoForm) {
    const Pairs twoForms = {{"", "Plural-Forms: nplurals=3; plural=n%3;\n"},
                            {std::string("%d speck\0%d specks", 18), std::string("%d tache\0%d taches", 18)}};
    const Pairs noRule = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                          {std::string("%d speck\0%d specks", 18), std::string("%d tache\0%d taches", 18)}};
    for (const Pairs& pairs : {twoForms, noRule}) {
        const std::vector<uint8_t> bytes = CompiledCatalogue(pairs);
        platform::MessageCatalogue catalogue;
        ASSERT_TRUE(catalogue.Read(bytes.data(), bytes.size()));
        EXPECT_EQ(catalogue.FindPlural("%d speck", 2), nullptr);
        EXPECT_STREQ(catalogue.Find("%d speck"), "%d tache");
    }
}

}  // namespace
