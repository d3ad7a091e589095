// A fresh page image, its palette built, in a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "page/load_pages.h"
#include "page/palette.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/scratch_folder.h"

// Tests built on this share the one page that GetLoadPages returns, so it is reset on both sides
// of each test. The scratch folder is a member, so it exists before SetUp runs and is still there
// during TearDown.
class PageImageTest : public testing::Test {
protected:
    using Bytes = page_file_bytes::Bytes;

    void SetUp() override {
        ResetLoadPages();
        // The palette is built after the reset, so that it belongs to the fresh page.
        Page().InitPalette();
    }
    void TearDown() override { ResetLoadPages(); }

    static LoadPages& Page() { return GetLoadPages(); }

    static Bytes Pixels() {
        const BYTE* pixels = Page().m_lpDib.get();
        // With no page loaded the pointer is null and the result is empty; Snapshot then holds the
        // headers alone.
        return pixels ? Bytes(pixels, pixels + kPagePixels) : Bytes();
    }

    // Header, colour table and pixels, to see that a page did not change.
    static Bytes Snapshot() {
        const LoadPages& page = Page();
        // The file header and the bitmap info are copied in one after the other, so their sizes
        // together must not exceed kPageHeadersSize.
        Bytes bytes(kPageHeadersSize);
        std::memcpy(bytes.data(), &page.m_bmfhead, sizeof(page.m_bmfhead));
        std::memcpy(bytes.data() + sizeof(page.m_bmfhead), &page.m_bmp, sizeof(page.m_bmp));
        const Bytes pixels = Pixels();
        bytes.insert(bytes.end(), pixels.begin(), pixels.end());
        return bytes;
    }

    static bool HasProgramPalette() {
        for (int i = 0; i < kPaletteSize; ++i) {
            const RGBQUAD& entry = Page().m_bmp.bmiColors[i];
            const PaletteEntry& palette = programPalette.palPalEntry[i];
            // The two entry types are compared member by member, so their byte order does not
            // matter.
            if (entry.rgbRed != palette.peRed || entry.rgbGreen != palette.peGreen ||
                entry.rgbBlue != palette.peBlue || entry.rgbReserved != 0) {
                return false;
            }
        }
        return true;
    }

    ScratchFolder m_folder;
};
