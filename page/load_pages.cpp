// The page image object: its making and unmaking, the palette it starts
// with, and the blank flag.
#include "page/load_pages.h"

#include "page/palette.h"

namespace {

// Keeps the one page image in a function-local pointer, so GetLoadPages makes it on first use and
// makes a fresh one after ResetLoadPages. References taken before a reset must not be used after
// it.
std::unique_ptr<LoadPages>& PageImage() {
    static std::unique_ptr<LoadPages> pageImage;
    return pageImage;
}

}  // namespace

LoadPages& GetLoadPages() {
    std::unique_ptr<LoadPages>& pageImage = PageImage();
    if (!pageImage) pageImage = std::make_unique<LoadPages>();
    return *pageImage;
}

void ResetLoadPages() { PageImage().reset(); }

LoadPages::LoadPages() : m_bmfhead{}, m_bmp{}, m_monoSetIndex(0), m_monoClearIndex(0) {}

LoadPages::~LoadPages() = default;

int32_t LoadPages::InitPalette() {
    // Must come first: the install copies programPalette as it stands.
    BuildProgramPalette();
    InstallProgramPalette();
    return 1;
}

void LoadPages::InstallProgramPalette() {
    for (int i = 0; i < kColourTableSize; ++i) {
        const PaletteEntry& entry = programPalette.palPalEntry[i];
        // Filled by position, blue first, as RGBQUAD orders its members.
        m_bmp.bmiColors[i] = RGBQUAD{entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
}

uint16_t LoadPages::IsPageBlank() const { return m_bmfhead.bfReserved1; }

void LoadPages::MarkPageBlank() { m_bmfhead.bfReserved1 = 1; }

void LoadPages::MarkPageColored() { m_bmfhead.bfReserved1 = 0; }
