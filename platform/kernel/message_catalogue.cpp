// Reads a compiled gettext catalogue (.mo), finds a translation in it and
// fills values into a translated pattern.

#include "platform/kernel/bounded_read.h"
#include "platform/kernel/translation.h"

namespace platform {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

uint32_t Swapped(uint32_t v) { return __builtin_bswap32(v); }

// "nplurals=3; plural=(n==1 ? 0 : ...);" from the header's Plural-Forms line.
std::string PluralRuleOf(const std::string& header) {
    const size_t line = header.find("Plural-Forms:");
    if (line == std::string::npos) return {};
    const size_t end = header.find('\n', line);
    const std::string forms = header.substr(line, end == std::string::npos ? std::string::npos : end - line);
    const size_t plural = forms.find("plural=");
    return plural == std::string::npos ? std::string() : forms.substr(plural + 7);
}

}  // namespace

bool MessageCatalogue::Read(const uint8_t* bytes, size_t size) {
    m_texts.clear();
    m_pluralRule.clear();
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
        if (english.empty()) m_pluralRule = PluralRuleOf(translated);
        if (english.empty() || translated.empty()) continue;
        // A plural text is found by its singular; c_str() gives its first form.
        m_texts[english.substr(0, english.find('\0'))] = translated;
    }
    return true;
}

const char* MessageCatalogue::Find(std::string_view english) const {
    auto at = m_texts.find(std::string(english));
    return at == m_texts.end() ? nullptr : at->second.c_str();
}

const char* MessageCatalogue::FindPlural(std::string_view english, unsigned long count) const {
    auto at = m_texts.find(std::string(english));
    if (at == m_texts.end()) return nullptr;
    const long form = PluralForm(m_pluralRule, count);
    if (form < 0) return nullptr;
    const std::string& forms = at->second;
    size_t start = 0;
    for (long i = 0; i < form; ++i) {
        start = forms.find('\0', start);
        if (start == std::string::npos) return nullptr;
        ++start;
    }
    return start < forms.size() ? forms.c_str() + start : nullptr;
}

std::string WithValues(const std::string& pattern, const std::vector<std::string>& values) {
    std::string text;
    size_t next = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%' || at + 1 == pattern.size()) {
            text += pattern[at];
            continue;
        }
        if (pattern[at + 1] == '%') {
            text += '%';
            ++at;
            continue;
        }
        // "%2$s": the second value, wherever the sentence needs it.
        const bool positional = pattern[at + 1] >= '1' && pattern[at + 1] <= '9' && at + 3 < pattern.size() &&
                                pattern[at + 2] == '$';
        const size_t which = positional ? static_cast<size_t>(pattern[at + 1] - '1') : next;
        const size_t end = positional ? at + 3 : at + 1;
        if ((pattern[end] == 's' || pattern[end] == 'd') && which < values.size()) {
            text += values[which];
            if (!positional) ++next;
            at = end;
            continue;
        }
        text += '%';
    }
    return text;
}

}  // namespace platform
