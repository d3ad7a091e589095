// PrintableText: escape what a terminal would act on, keep what it would show.
#include "diag/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t first = byte(at);
    size_t length = 0;
    uint32_t code = 0;
    if (first >= 0xC2 && first <= 0xDF) length = 2, code = first & 0x1F;
    else if (first >= 0xE0 && first <= 0xEF) length = 3, code = first & 0x0F;
    else if (first >= 0xF0 && first <= 0xF4) length = 4, code = first & 0x07;
    else return 0;
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool c1Control = code >= 0x80 && code <= 0x9F;
    if (overlong || surrogate || code > 0x10FFFF || c1Control) return 0;
    return length;
}

}  // namespace

std::string PrintableText(std::string_view text, size_t longest) {
    std::string out;
    for (size_t at = 0; at < text.size() && out.size() < longest;) {
        const auto c = static_cast<uint8_t>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++at;
        } else if (const size_t length = c >= 0x80 ? Utf8Length(text, at) : 0; length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++at;
        }
        if (out.size() >= longest && at < text.size()) return out + "...";
    }
    return out;
}
