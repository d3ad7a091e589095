// Reading compiled catalogues of either byte order, refusing broken ones,
// and filling a value into a translated pattern.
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

TEST(MessageCatalogue, AValueGoesWhereTheTranslatedPatternPutsIt) {
    struct Case {
        const char* pattern;
        const char* filled;
    };
    const Case cases[] = {
        {"Printer %d", "Printer 3"},
        {"%s \xD9\x86\xD8\xB3\xD8\xAE\xD8\xA9", "3 \xD9\x86\xD8\xB3\xD8\xAE\xD8\xA9"},
        {"100% %s", "100% 3"},
        {"no value", "no value"},
        {"ends in %", "ends in %"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(platform::WithValue(c.pattern, "3"), c.filled);
    }
}

}  // namespace
