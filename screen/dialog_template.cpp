// Writes a dialog's template: the header, its strings, the font block when
// the style asks for one, and the items on 4-byte boundaries.
#include "screen/dialog_template.h"

#include <cstring>

#include "platform/ui/ui.h"
#include "screen/dialog_tables.h"

namespace {

// Turns row n of the dialog tables into an in-memory dialog template in a global memory block.
// BuildDialogTemplate allocates and locks the block, WriteTemplate fills it through a
// TemplateWriter, and a failed write is noticed once at the end, when the block is freed and null
// returned.
constexpr size_t kTemplateBytes = 4096;

// Appends values to a fixed block; the first one that does not fit clears m_ok, and every later
// Write is then skipped, so callers need to check only once.
class TemplateWriter {
public:
    TemplateWriter(uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool Ok() const { return m_ok; }

    template <typename T>
    void Write(T value) {
        // m_pos never passes m_size, so the subtraction cannot wrap around.
        if (!m_ok || m_size - m_pos < sizeof(T)) {
            m_ok = false;
            return;
        }
        std::memcpy(m_bytes + m_pos, &value, sizeof(T));
        m_pos += sizeof(T);
    }

    template <typename T>
    void WriteAt(size_t offset, T value) {
        // Overwrites earlier bytes without moving m_pos.
        if (m_ok && offset + sizeof(T) <= m_size) std::memcpy(m_bytes + offset, &value, sizeof(T));
    }

    // The string with its zero; a null string is written as an empty one.
    void WriteString(const char16_t* text) {
        for (const char16_t* c = text; c && *c; ++c) Write<uint16_t>(static_cast<uint16_t>(*c));
        Write<uint16_t>(0);
    }

    // The block is zero-filled, so moving on is enough.
    void AlignTo4() {
        // At position 66 the padding is 2; at 68 the outer remainder makes it 0 instead of 4.
        const size_t padding = (4 - m_pos % 4) % 4;
        if (m_size - m_pos < padding) m_ok = false;
        else m_pos += padding;
    }

private:
    uint8_t* m_bytes;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// Dialog units are a quarter of the base width and an eighth of the base height, so the scales 8
// and 16 make one table unit two pixels. With a base width of 10, 180 becomes 180 * 8 / 10 = 144;
// fractions are cut off.
int16_t ToDialogUnits(int32_t value, int base, int scale) { return static_cast<int16_t>(value * scale / base); }

void WriteTemplate(TemplateWriter& out, const DialogRow& row, const DialogItemRow* items, int bx, int by) {
    // The item count follows two 4-byte fields, the style and the extended style.
    const size_t itemCountAt = 8;
    out.Write<uint32_t>(row.style);
    out.Write<uint32_t>(0);  // extended style
    out.Write<uint16_t>(0);  // item count, counted below
    out.Write<int16_t>(static_cast<int16_t>(row.x));
    out.Write<int16_t>(static_cast<int16_t>(row.y));
    out.Write<int16_t>(ToDialogUnits(row.width, bx, 8));
    out.Write<int16_t>(ToDialogUnits(row.height, by, 16));
    out.WriteString(row.menu);
    out.WriteString(row.windowClass);
    out.WriteString(row.caption);
    if (row.style & DS_SETFONT) {
        out.Write<uint16_t>(row.pointSize);
        out.WriteString(row.face);
    }
    uint16_t count = 0;
    for (const DialogItemRow* item = items; item && item->windowClass; ++item) {
        out.AlignTo4();
        out.Write<uint32_t>(item->style | WS_CHILD);
        out.Write<uint32_t>(0);  // extended style
        out.Write<int16_t>(ToDialogUnits(item->x, bx, 8));
        out.Write<int16_t>(ToDialogUnits(item->y, by, 16));
        out.Write<int16_t>(ToDialogUnits(item->width, bx, 8));
        out.Write<int16_t>(ToDialogUnits(item->height, by, 16));
        out.Write<uint16_t>(static_cast<uint16_t>(item->id));
        out.WriteString(item->windowClass);
        out.WriteString(item->text);
        out.Write<uint16_t>(0);  // no creation data
        // The count in the header is rewritten after each item, so the table's length need not be
        // known beforehand.
        out.WriteAt<uint16_t>(itemCountAt, ++count);
    }
}

}  // namespace

HGLOBAL BuildDialogTemplate(int n) {
    if (n < 0 || n >= kDialogCount) return nullptr;
    const auto baseUnits = static_cast<uintptr_t>(GetDialogBaseUnits());
    const int bx = LOWORD(baseUnits);
    const int by = HIWORD(baseUnits);
    // Both base units are divisors in ToDialogUnits.
    if (bx == 0 || by == 0) return nullptr;
    // GHND zero-fills the block, which AlignTo4 relies on for its padding.
    HGLOBAL block = GlobalAlloc(GHND, kTemplateBytes);
    if (!block) return nullptr;
    auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        return nullptr;
    }
    TemplateWriter out(bytes, kTemplateBytes);
    WriteTemplate(out, dialogTable[n], dialogItemTables[n], bx, by);
    GlobalUnlock(block);
    if (!out.Ok()) {
        GlobalFree(block);
        return nullptr;
    }
    // The block is returned unlocked and now belongs to the caller.
    return block;
}
