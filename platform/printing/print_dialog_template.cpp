// Writes the print dialog's template: a hidden pop-up and its owner-drawn
// buttons, placed in dialog units converted from the layout's pixels.
#include "platform/printing/print_dialog_template.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "platform/kernel/utf8.h"
#include "platform/ui/ui.h"

namespace platform::printing {

namespace {

constexpr WORD kButtonClassAtom = 0x0080;

struct Control {
    int id;
    RECT pixels;
    std::string_view text;
};

class TemplateBuffer {
public:
    explicit TemplateBuffer(LONG baseUnits) : m_baseX(LOWORD(baseUnits)), m_baseY(HIWORD(baseUnits)) {}

    void Append(uint32_t value) { AppendBytes(&value, sizeof value); }
    void Append(uint16_t value) { AppendBytes(&value, sizeof value); }
    // UTF-8 in, UTF-16 out, as a template holds its texts: the words may be in any language.
    void AppendText(std::string_view text) {
        for (char32_t point : CodePoints(text)) {
            if (point < 0x10000) {
                Append(static_cast<uint16_t>(point));
            } else {
                point -= 0x10000;
                Append(static_cast<uint16_t>(0xD800 | point >> 10));
                Append(static_cast<uint16_t>(0xDC00 | (point & 0x3FF)));
            }
        }
        Append(uint16_t{0});
    }
    void AppendRect(const RECT& r) {
        Append(UnitsX(r.left));
        Append(UnitsY(r.top));
        Append(UnitsX(r.right - r.left));
        Append(UnitsY(r.bottom - r.top));
    }
    void AlignItem() { m_bytes.resize((m_bytes.size() + 3) / 4 * 4, 0); }

    HGLOBAL ToBlock() const {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, m_bytes.size());
        void* bytes = block ? GlobalLock(block) : nullptr;
        if (!bytes) {
            if (block) GlobalFree(block);
            return nullptr;
        }
        std::memcpy(bytes, m_bytes.data(), m_bytes.size());
        GlobalUnlock(block);
        return block;
    }

private:
    // A dialog unit is a quarter of the base width and an eighth of its height.
    uint16_t UnitsX(LONG pixels) const { return static_cast<uint16_t>(pixels * 4 / m_baseX); }
    uint16_t UnitsY(LONG pixels) const { return static_cast<uint16_t>(pixels * 8 / m_baseY); }
    void AppendBytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }

    int m_baseX;
    int m_baseY;
    std::vector<uint8_t> m_bytes;
};

std::vector<Control> ControlsOf(const PrintDialogLayout& layout) {
    std::vector<Control> controls;
    for (size_t i = 0; i < layout.rows.size(); ++i)
        controls.push_back({kFirstPrinterRowId + static_cast<int>(i), layout.rows[i], ""});
    if (layout.scrolls) {
        controls.push_back({kScrollUpId, layout.scrollUp, Translated("Up")});
        controls.push_back({kScrollDownId, layout.scrollDown, Translated("Down")});
    }
    controls.push_back({kPortraitId, layout.portrait, Translated("Portrait")});
    controls.push_back({kLandscapeId, layout.landscape, Translated("Landscape")});
    controls.push_back({IDCANCEL, layout.cancel, Translated("Cancel")});
    controls.push_back({IDOK, layout.print, Translated("Print")});
    return controls;
}

}  // namespace

HGLOBAL BuildPrintDialogTemplate(const PrintDialogLayout& layout) {
    const LONG baseUnits = GetDialogBaseUnits();
    if (LOWORD(baseUnits) == 0 || HIWORD(baseUnits) == 0) return nullptr;
    const std::vector<Control> controls = ControlsOf(layout);
    TemplateBuffer out(baseUnits);
    out.Append(uint32_t{WS_POPUP});
    out.Append(uint32_t{0});  // extended style
    out.Append(static_cast<uint16_t>(controls.size()));
    // Placed in the middle of the screen when it starts.
    out.AppendRect(RECT{0, 0, layout.width, layout.height});
    out.AppendText("");  // no menu
    out.AppendText("");  // the standard dialog class
    out.AppendText(Translated("Print"));
    for (const Control& control : controls) {
        out.AlignItem();
        out.Append(uint32_t{WS_CHILD | WS_VISIBLE | BS_OWNERDRAW});
        out.Append(uint32_t{0});  // extended style
        out.AppendRect(control.pixels);
        out.Append(static_cast<uint16_t>(control.id));
        out.Append(uint16_t{0xFFFF});
        out.Append(kButtonClassAtom);
        out.AppendText(control.text);
        out.Append(uint16_t{0});  // no creation data
    }
    return out.ToBlock();
}

}  // namespace platform::printing
