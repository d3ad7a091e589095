// Dialog template bytes written field by field in the published layout, for
// tests that build a template or check one that the program built.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/kernel/kernel.h"

class TemplateBytes {
public:
    TemplateBytes& Dword(DWORD v) { return Raw(&v, 4); }
    TemplateBytes& Word(WORD v) { return Raw(&v, 2); }
    // UTF-16 with its zero.
    TemplateBytes& Text(const char16_t* s) {
        for (; *s; ++s) Word(static_cast<WORD>(*s));
        return Word(0);
    }
    TemplateBytes& Align() {
        while (m_bytes.size() % 4) m_bytes.push_back(0);
        return *this;
    }
    // A global block holding the first `size` bytes and nothing more.
    HGLOBAL Block(size_t size) const {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(block), m_bytes.data(), size);
        GlobalUnlock(block);
        return block;
    }
    HGLOBAL Block() const { return Block(m_bytes.size()); }
    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    TemplateBytes& Raw(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};
