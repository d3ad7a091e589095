// Reads a compiled gettext catalogue (.mo), finds a translation in it and
// fills a value into a translated pattern.

#include "platform/kernel/bounded_read.h"
#include "platform/kernel/translation.h"

namespace platform {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

uint32_t Swapped(uint32_t v) { return __builtin_bswap32(v); }

}  // namespace

bool MessageCatalogue::Read(const uint8_t* bytes, size_t size) {
    m_texts.clear();
    uint32_t magic = 0;
    if (!ReadAt(bytes, size, 0, magic) || (magic != kMagic && magic != kSwappedMagic)) return false;
    const bool swap = magic == kSwappedMagic;
    auto word = [&](size_t at, uint32_t& out) {
        if (!ReadAt(bytes, size, at, out)) return false;
        if (swap) out = Swapped(out);
        return true;
    };
    uint32_t count = 0, englishTable = 0, translatedTable = 0;
    if (!word(8, count) || !word(12, englishTable) || !word(16, translatedTable)) return false;
    auto text = [&](uint32_t table, uint32_t i, std::string& out) {
        uint32_t length = 0, offset = 0;
        const size_t at = size_t{table} + size_t{i} * 8;
        if (!word(at, length) || !word(at + 4, offset) || !FitsIn(size, offset, length)) return false;
        out.assign(reinterpret_cast<const char*>(bytes) + offset, length);
        return true;
    };
    for (uint32_t i = 0; i < count; ++i) {
        std::string english, translated;
        if (!text(englishTable, i, english) || !text(translatedTable, i, translated)) {
            m_texts.clear();
            return false;
        }
        // The empty English text holds the catalogue's header, not a word.
        if (english.empty() || translated.empty()) continue;
        // Plural forms are kept as their first (singular) form.
        const size_t zero = translated.find('\0');
        m_texts[english.substr(0, english.find('\0'))] = translated.substr(0, zero);
    }
    return true;
}

const char* MessageCatalogue::Find(std::string_view english) const {
    auto at = m_texts.find(std::string(english));
    return at == m_texts.end() ? nullptr : at->second.c_str();
}

std::string WithValue(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    for (size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', at + 1)) {
        if (text[at + 1] == 's' || text[at + 1] == 'd') return text.replace(at, 2, value);
    }
    return text;
}

}  // namespace platform
