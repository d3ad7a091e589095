// Decodes UTF-8 into code points.
#include "platform/kernel/utf8.h"

namespace platform {

std::vector<char32_t> CodePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        if (at + length > utf8.size()) break;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) point = point << 6 | (utf8[at + i] & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

}  // namespace platform
