// Text from a file made printable: what a terminal shows stays, what it would act on becomes \xNN.
#include "diag/printable_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableText, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", "music_volume = 30", "music_volume = 30"},
        {"UTF-8 letters", "fran\xC3\xA7" "ais \xE2\x82\xAC \xF0\x9F\x8E\xA8", "fran\xC3\xA7" "ais \xE2\x82\xAC \xF0\x9F\x8E\xA8"},
        {"an escape sequence", "\x1b[2Jx", "\\x1B[2Jx"},
        {"a title escape ending in a bell", "\x1b]0;t\x07", "\\x1B]0;t\\x07"},
        {"line ends and tabs", "a\r\nb\tc", "a\\x0D\\x0Ab\\x09c"},
        {"delete", "\x7f", "\\x7F"},
        {"C1 control in UTF-8", "\xC2\x9B" "31m", "\\xC2\\x9B31m"},
        {"a lone continuation byte", "\x80", "\\x80"},
        {"a cut-off sequence", "\xE2\x82", "\\xE2\\x82"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PrintableText(c.in), c.out);
    }
}

TEST(PrintableText, LongTextIsCutWithAMark) {
    EXPECT_EQ(PrintableText(std::string(10, 'a'), 4), "aaaa...");
    EXPECT_EQ(PrintableText(std::string(4, 'a'), 4), "aaaa");
    EXPECT_EQ(PrintableText(std::string(10, '\x01'), 4), "\\x01...");
}

}  // namespace
