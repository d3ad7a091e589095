// Reads a DLGTEMPLATE and its items, never past the end of the bytes given.
#include "platform/ui/dialog_template.h"

#include <cstring>

#include "platform/ui/ui.h"

namespace platform::ui {

namespace {

// Decodes a dialog template from raw bytes into plain structures. ReadDialogTemplate pulls the
// fields through a TemplateReader strictly in the order they are stored, since each position
// depends on the lengths of the strings before it. The reader remembers its first failure and from
// then on returns zeros, so the caller can read several fields in a row and test Ok afterwards.
constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kButtonAtom = 0x0080;

class TemplateReader {
public:
    TemplateReader(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool Ok() const { return m_ok; }

    template <typename T>
    T Read() {
        T value{};
        // m_pos never passes m_size, so the subtraction cannot wrap; adding to m_pos instead could
        // overflow for a large count in Skip.
        if (!m_ok || m_size - m_pos < sizeof(T)) {
            m_ok = false;
            return value;
        }
        std::memcpy(&value, m_bytes + m_pos, sizeof(T));
        m_pos += sizeof(T);
        return value;
    }

    // A zero-ended UTF-16 string, or an ordinal (given back in *ordinal).
    std::string ReadString(WORD* ordinal = nullptr) {
        WORD first = Read<WORD>();
        if (first == kOrdinalMark) {
            WORD value = Read<WORD>();
            if (ordinal) *ordinal = value;
            return {};
        }
        std::string text;
        // A failed read yields 0 and clears m_ok, so a string without a terminator ends the loop
        // at the end of the bytes.
        for (WORD unit = first; m_ok && unit != 0; unit = Read<WORD>()) AppendUtf8(text, unit);
        return text;
    }

    void Skip(size_t bytes) {
        if (!m_ok || m_size - m_pos < bytes) {
            m_ok = false;
            return;
        }
        m_pos += bytes;
    }

    // Alignment counts from the start of the template, not from the memory address: position 26
    // skips 2 bytes to 28, and 28 skips none.
    void AlignTo4() { Skip((4 - m_pos % 4) % 4); }

private:
    // Surrogates are not expected in a dialog; each unit stands alone.
    static void AppendUtf8(std::string& out, WORD unit) {
        // One, two or three bytes by size of the unit: 0x41 stays 41, 0xE9 becomes C3 A9, and
        // 0x20AC becomes E2 82 AC.
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | unit >> 6);
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | unit >> 12);
            out += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }

    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const uint8_t* bytes, size_t size) {
    if (!bytes) return std::nullopt;
    TemplateReader in(bytes, size);
    DialogTemplate dialog;
    dialog.style = in.Read<DWORD>();
    in.Read<DWORD>();  // extended style
    const WORD itemCount = in.Read<WORD>();
    dialog.x = in.Read<int16_t>();
    dialog.y = in.Read<int16_t>();
    dialog.cx = in.Read<int16_t>();
    dialog.cy = in.Read<int16_t>();
    dialog.menu = in.ReadString();
    // An ordinal class reads as an empty string here, the same as no class at all.
    dialog.className = in.ReadString();
    dialog.caption = in.ReadString();
    if (dialog.style & DS_SETFONT) {
        dialog.hasFont = true;
        dialog.pointSize = in.Read<WORD>();
        dialog.face = in.ReadString();
    }
    for (WORD i = 0; i < itemCount && in.Ok(); ++i) {
        // Items start on a 4-byte boundary, which the variable-length strings before them can
        // upset.
        in.AlignTo4();
        DialogItemTemplate item;
        item.style = in.Read<DWORD>();
        in.Read<DWORD>();  // extended style
        item.x = in.Read<int16_t>();
        item.y = in.Read<int16_t>();
        item.cx = in.Read<int16_t>();
        item.cy = in.Read<int16_t>();
        item.id = in.Read<WORD>();
        WORD classAtom = 0;
        item.className = in.ReadString(&classAtom);
        // An empty class string leaves classAtom at 0 and is refused like an unknown ordinal.
        if (item.className.empty()) {
            if (classAtom != kButtonAtom) return std::nullopt;
            item.className = "button";
        }
        item.text = in.ReadString();
        in.Skip(in.Read<WORD>());  // creation data
        dialog.items.push_back(std::move(item));
    }
    // A read that failed inside the last item is caught here, and the partly filled result is
    // dropped.
    if (!in.Ok()) return std::nullopt;
    return dialog;
}

}  // namespace platform::ui
