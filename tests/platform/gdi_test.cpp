// GDI on tiny surfaces: block transfers, 8-bit DIB transfers, object lives
// and change reports, checked by reading the pixels back.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"

namespace {

using platform::Framebuffer;
using Edges = std::tuple<LONG, LONG, LONG, LONG>;

// Differs from black, from Distinct's pixels and from the colours of Dib's table, so an untouched
// pixel can be told from a drawn one.
constexpr uint32_t kBackground = 0x00EEEEEE;

Edges EdgesOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A surface of the window system's kind, recording what onDraw reports.
struct Screen {
    Framebuffer pixels;
    HDC dc = nullptr;
    std::vector<Edges> reported;

    // The clip is in surface coordinates, and origin is the surface point where logical (0, 0)
    // falls. An empty clip list stands for the whole surface here, not for nothing.
    Screen(int width, int height, std::vector<RECT> clip = {}, POINT origin = {0, 0})
        : pixels(width, height, kBackground) {
        if (clip.empty()) clip = {RECT{0, 0, width, height}};
        dc = platform::gdi::CreateSurfaceDC(nullptr, &pixels, origin, clip,
                                            [this](const RECT& r) { reported.push_back(EdgesOf(r)); });
    }
    ~Screen() { platform::gdi::DestroySurfaceDC(dc); }
    // The DC draws into this object's pixels and its callback holds this object's address, so a
    // copy would share a DC that reports to the first object and would destroy it twice.
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

// Every pixel different, so a pixel from the wrong place shows.
uint32_t Distinct(int x, int y) {
    // x sits in bits 8 to 15 and y in bits 0 to 7, so pixels stay distinct for coordinates below
    // 256: (2, 1) gives 0x00A00201.
    return 0x00A00000u | (static_cast<uint32_t>(x) << 8) | static_cast<uint32_t>(y);
}

// A memory DC holding a bitmap of Distinct pixels.
struct MemoryBitmap {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;

    MemoryBitmap(int width, int height) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels.push_back(Distinct(x, y));
        }
        bitmap = platform::gdi::CreateBitmapFromPixels(width, height, pixels.data());
        previous = SelectObject(dc, bitmap);
    }
    // The old bitmap goes back first, because DeleteObject refuses a bitmap that is still selected
    // into a DC.
    ~MemoryBitmap() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    const Framebuffer& Pixels() const { return *platform::gdi::BitmapSurface(bitmap); }
};

bool InAny(const std::vector<RECT>& rects, LONG x, LONG y) {
    for (const RECT& r : rects) {
        if (platform::Contains(r, x, y)) return true;
    }
    return false;
}

// What a SRCCOPY transfer must leave, worked out pixel by pixel.
struct Blit {
    int x, y, width, height, srcX, srcY;
};
// Walks the destination surface and asks for each pixel where it would come from, instead of
// clipping rectangles as a transfer would. That keeps the expectation independent of the clipping
// arithmetic under test. The destination is taken by value, so the caller's surface stays as it
// is.
Framebuffer ExpectedAfter(const Blit& b, const Framebuffer& source, POINT sourceOrigin, Framebuffer dest,
                          POINT destOrigin, const std::vector<RECT>& clip) {
    const Framebuffer sourceBefore = source;
    for (int sy = 0; sy < dest.height; ++sy) {
        for (int sx = 0; sx < dest.width; ++sx) {
            // Surface to logical, then on to the source. With the destination origin at (2, 1) and
            // a blit from (0, 0) to (0, 0), surface pixel (3, 1) is logical (1, 0) and reads
            // source pixel (1, 0).
            const int lx = sx - destOrigin.x;
            const int ly = sy - destOrigin.y;
            const int fromX = lx - b.x + b.srcX + sourceOrigin.x;
            const int fromY = ly - b.y + b.srcY + sourceOrigin.y;
            // A pixel that fails any of these tests keeps its old value; parts without a source
            // pixel are not blackened.
            const bool copied = lx >= b.x && lx < b.x + b.width && ly >= b.y && ly < b.y + b.height &&
                                InAny(clip, sx, sy) && fromX >= 0 && fromX < source.width && fromY >= 0 &&
                                fromY < source.height;
            if (copied) dest.At(sx, sy) = sourceBefore.At(fromX, fromY);
        }
    }
    return dest;
}

// Rows of the tables: name, dest origin, dest clip, {x, y, width, height,
// srcX, srcY}.
struct BlitCase {
    const char* name;
    POINT origin;
    std::vector<RECT> clip;
    Blit blit;
};

TEST(BitBlt, CopiesOnlyWhereDestClipAndSourceAllow) {
    const std::vector<BlitCase> cases = {
        {"inside", {0, 0}, {{0, 0, 6, 6}}, {1, 1, 3, 3, 0, 0}},
        {"past the top-left of the destination", {0, 0}, {{0, 0, 6, 6}}, {-2, -1, 4, 4, 0, 0}},
        {"past the bottom-right of the destination", {0, 0}, {{0, 0, 6, 6}}, {4, 3, 4, 4, 0, 0}},
        {"past the bottom-right of the source", {0, 0}, {{0, 0, 6, 6}}, {0, 0, 4, 4, 2, 2}},
        {"before the top-left of the source", {0, 0}, {{0, 0, 6, 6}}, {1, 1, 4, 4, -1, -2}},
        {"two clip rectangles", {0, 0}, {{0, 0, 2, 6}, {4, 0, 6, 6}}, {1, 1, 4, 4, 0, 0}},
        {"dest origin moved", {2, 1}, {{0, 0, 6, 6}}, {0, 0, 4, 4, 0, 0}},
        {"clipped away entirely", {0, 0}, {{5, 5, 6, 6}}, {0, 0, 4, 4, 0, 0}},
        {"wholly outside the source", {0, 0}, {{0, 0, 6, 6}}, {0, 0, 4, 4, 4, 0}},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBitmap source(4, 4);
        Screen screen(6, 6, c.clip, c.origin);
        // Worked out before the transfer, since it starts from the screen's present pixels.
        const Framebuffer expected =
            ExpectedAfter(c.blit, source.Pixels(), {0, 0}, screen.pixels, c.origin, c.clip);
        // The result is TRUE even for the rows where nothing is left to copy, such as the blit
        // that is clipped away entirely.
        EXPECT_EQ(BitBlt(screen.dc, c.blit.x, c.blit.y, c.blit.width, c.blit.height, source.dc, c.blit.srcX,
                         c.blit.srcY, SRCCOPY),
                  TRUE);
        EXPECT_EQ(screen.pixels.pixels, expected.pixels);
    }
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceReadsTheSourceAsItWas) {
    // Each piece of a clip list is copied in turn; the band clips make a
    // later piece read where an earlier one wrote.
    const std::vector<BlitCase> cases = {
        {"down and right", {0, 0}, {{0, 0, 6, 6}}, {1, 1, 5, 5, 0, 0}},
        {"up and left", {0, 0}, {{0, 0, 6, 6}}, {0, 0, 5, 5, 1, 1}},
        {"down across horizontal bands", {0, 0}, {{0, 0, 6, 3}, {0, 3, 6, 6}}, {0, 1, 6, 5, 0, 0}},
        {"right across vertical bands", {0, 0}, {{0, 0, 3, 6}, {3, 0, 6, 6}}, {2, 0, 4, 6, 0, 0}},
        {"left across vertical bands", {0, 0}, {{0, 0, 3, 6}, {3, 0, 6, 6}}, {0, 0, 4, 6, 2, 0}},
    };
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(6, 6, c.clip);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) screen.pixels.At(x, y) = Distinct(x, y);
        }
        const Framebuffer expected =
            ExpectedAfter(c.blit, screen.pixels, {0, 0}, screen.pixels, {0, 0}, c.clip);
        // In the case of the horizontal bands, the upper band writes rows 1 and 2 from rows 0 and
        // 1. Row 3 in the lower band then needs row 2 as it was before; reading the surface
        // directly would give it the old row 1.
        EXPECT_EQ(BitBlt(screen.dc, c.blit.x, c.blit.y, c.blit.width, c.blit.height, screen.dc, c.blit.srcX,
                         c.blit.srcY, SRCCOPY),
                  TRUE);
        EXPECT_EQ(screen.pixels.pixels, expected.pixels);
    }
}

TEST(BitBlt, RefusesOtherRasterOperationsAndDeadHandles) {
    MemoryBitmap source(4, 4);
    Screen screen(6, 6);
    // A genuine GDI raster operation, so it is refused for not being SRCCOPY and not for being
    // malformed.
    constexpr DWORD kSrcPaint = 0x00EE0086;
    EXPECT_EQ(BitBlt(screen.dc, 0, 0, 4, 4, source.dc, 0, 0, kSrcPaint), FALSE);
    EXPECT_EQ(BitBlt(screen.dc, 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY), FALSE);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_EQ(BitBlt(gone, 0, 0, 4, 4, source.dc, 0, 0, SRCCOPY), FALSE);
    // The whole surface is compared, so a refused call that drew even one pixel would show.
    EXPECT_EQ(screen.pixels.pixels, Framebuffer(6, 6, kBackground).pixels);
}

// An 8-bit bottom-up DIB: header, colour table and padded rows as the page
// files hold them. Pad bytes hold an index whose colour must never show.
struct Dib {
    // Far above the indices that the tests' images use; the largest, 8 by 6, reaches 1 + 7 + 50 =
    // 58.
    static constexpr BYTE kPadIndex = 0xEE;
    std::vector<BYTE> info;
    std::vector<BYTE> bits;
    int width, height;

    Dib(int w, int h, DWORD clrUsed = 0) : width(w), height(h) {
        // In an 8-bit header a biClrUsed of 0 means the full table of 256 entries, so the table is
        // sized the same way.
        const int entries = clrUsed == 0 ? 256 : static_cast<int>(clrUsed);
        info.resize(sizeof(BITMAPINFOHEADER) + entries * sizeof(RGBQUAD));
        BITMAPINFOHEADER header{};
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = w;
        header.biHeight = h;
        header.biPlanes = 1;
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        header.biClrUsed = clrUsed;
        std::memcpy(info.data(), &header, sizeof header);
        for (int i = 0; i < entries; ++i) {
            // RGBQUAD stores blue, green, red. Index 2 thus gets blue 6, green 253 and red 2,
            // which Colour must return as 0x0002FD06.
            const RGBQUAD entry{static_cast<BYTE>(i * 3), static_cast<BYTE>(255 - i), static_cast<BYTE>(i),
                                0};
            std::memcpy(&info[sizeof header + i * sizeof(RGBQUAD)], &entry, sizeof entry);
        }
        // Rows are padded to a multiple of 4 bytes: widths 5, 6 and 8 all give a stride of 8.
        const int stride = (w + 3) & ~3;
        bits.assign(static_cast<size_t>(stride) * h, kPadIndex);
        for (int row = 0; row < h; ++row) {
            // Bottom-up storage puts the top row last: with 3 rows, row 0 starts at byte 2 *
            // stride.
            for (int x = 0; x < w; ++x) bits[static_cast<size_t>(h - 1 - row) * stride + x] = Index(x, row);
        }
    }
    // The index at column x of the row `row` counted from the top.
    static BYTE Index(int x, int row) { return static_cast<BYTE>(1 + x + 10 * row); }
    // Repeats the formula of the colour table in the framebuffer's order, red highest. The two
    // must change together. The mask matches the table's cast to BYTE: index 90 gives 270, which
    // becomes 14 in both.
    static uint32_t Colour(BYTE index) {
        return (uint32_t{index} << 16) | (uint32_t{255u - index} << 8) | (index * 3u & 0xFF);
    }
    uint32_t ColourAt(int x, int row) const { return Colour(Index(x, row)); }
    // Lets a test falsify a single header field while the table and the bits keep their real
    // sizes.
    BITMAPINFOHEADER& Header() { return *reinterpret_cast<BITMAPINFOHEADER*>(info.data()); }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

// Fixes the usage and raster operation to the supported pair. The result is that of StretchDIBits,
// which counts source rows and not rows drawn.
int Stretch(HDC dc, int x, int y, int w, int h, int sx, int sy, int sw, int sh, const Dib& dib) {
    return StretchDIBits(dc, x, y, w, h, sx, sy, sw, sh, dib.bits.data(), dib.Info(), DIB_RGB_COLORS,
                         SRCCOPY);
}

TEST(StretchDIBits, OneToOneTurnsBottomUpRowsTopFirstThroughTheColourTable) {
    // Widths 5 and 6 leave pad bytes at the end of every row; 8 leaves none.
    for (int width : {5, 6, 8}) {
        SCOPED_TRACE(width);
        const Dib dib(width, 3);
        Screen screen(10, 5);
        EXPECT_EQ(Stretch(screen.dc, 1, 2, width, 3, 0, 0, width, 3, dib), 3);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 10; ++x) {
                // The image covers rows 2 to 4, which are the last of the surface, so y needs no
                // upper bound.
                const bool inside = x >= 1 && x < 1 + width && y >= 2;
                EXPECT_EQ(screen.pixels.At(x, y), inside ? dib.ColourAt(x - 1, y - 2) : kBackground)
                    << x << "," << y;
            }
        }
    }
}

TEST(StretchDIBits, StretchesTwiceWithNearestNeighbour) {
    const Dib dib(3, 2);
    Screen screen(6, 4);
    // Returns 2, the source height, although four rows are drawn.
    EXPECT_EQ(Stretch(screen.dc, 0, 0, 6, 4, 0, 0, 3, 2, dib), 2);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Halving with integer division repeats each source pixel in a 2 by 2 block: columns 2
            // and 3 both show source column 1.
            EXPECT_EQ(screen.pixels.At(x, y), dib.ColourAt(x / 2, y / 2)) << x << "," << y;
        }
    }
}

TEST(StretchDIBits, SourceRectangleIsMeasuredFromTheBottomRow) {
    // srcY 0 with height 2 of a 4-row DIB is its bottom two rows.
    const Dib dib(4, 4);
    Screen screen(2, 2);
    // Counted from the top, the first source row is 4 - 0 - 2 = 2, so the destination's upper row
    // shows row 2 and its lower row shows row 3. The columns start at 1.
    EXPECT_EQ(Stretch(screen.dc, 0, 0, 2, 2, 1, 0, 2, 2, dib), 2);
    EXPECT_EQ(screen.pixels.At(0, 0), dib.ColourAt(1, 2));
    EXPECT_EQ(screen.pixels.At(1, 0), dib.ColourAt(2, 2));
    EXPECT_EQ(screen.pixels.At(0, 1), dib.ColourAt(1, 3));
    EXPECT_EQ(screen.pixels.At(1, 1), dib.ColourAt(2, 3));
}

TEST(StretchDIBits, ShortColourTableLeavesTheOtherIndicesBlack) {
    Dib dib(2, 1, 2);  // indices 1 and 2; only 0 and 1 are in the table
    Screen screen(2, 1);
    EXPECT_EQ(Stretch(screen.dc, 0, 0, 2, 1, 0, 0, 2, 1, dib), 1);
    EXPECT_EQ(screen.pixels.At(0, 0), Dib::Colour(1));
    // Black and not the background, which shows that the pixel was drawn and not skipped.
    EXPECT_EQ(screen.pixels.At(1, 0), 0u);
}

TEST(StretchDIBits, ClipsToTheSurfaceTheClipListAndTheDib) {
    const Dib dib(4, 4);
    // Off the top-left of the surface, with the right half clipped away.
    Screen screen(4, 4, {{0, 0, 2, 4}});
    // Surface pixel (0, 0) shows DIB pixel (1, 2). The image reaches columns 0 to 2 and rows 0 to
    // 1, and the clip then takes column 2 away. The result stays 4 however much is cut off.
    EXPECT_EQ(Stretch(screen.dc, -1, -2, 4, 4, 0, 0, 4, 4, dib), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool drawn = x < 2 && y < 2;
            EXPECT_EQ(screen.pixels.At(x, y), drawn ? dib.ColourAt(x + 1, y + 2) : kBackground)
                << x << "," << y;
        }
    }
    // A source rectangle reaching past the DIB's left and top draws only
    // where it has pixels.
    Screen past(4, 4);
    // From the bottom the rectangle spans rows 2 to 5 of a DIB that has rows 0 to 3. Its top is 4
    // - 2 - 4 = -2 counted from the top, so DIB pixel (0, 0) lands at (2, 2).
    EXPECT_EQ(Stretch(past.dc, 0, 0, 4, 4, -2, 2, 4, 4, dib), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool drawn = x >= 2 && y >= 2;
            EXPECT_EQ(past.pixels.At(x, y), drawn ? dib.ColourAt(x - 2, y - 2) : kBackground)
                << x << "," << y;
        }
    }
}

// A window's clip with a hole (a child window), an origin, and wanted
// rectangles in logical coordinates: drawing then reaches only the parts
// inside both, and each part is reported as drawn.
TEST(IntersectClipRects, DrawingReachesOnlyTheWantedPartsOfTheClip) {
    const Dib dib(8, 6);
    Screen screen(10, 8, {{1, 1, 10, 3}, {1, 3, 4, 8}, {6, 3, 10, 8}}, POINT{1, 1});
    // With the origin at (1, 1) the second rectangle becomes surface columns 3 to 8 of row 4 and
    // so crosses the hole in columns 4 and 5. The third reaches past the surface, and the fourth
    // has no width.
    const std::vector<RECT> wanted{{0, 0, 2, 2}, {2, 3, 8, 4}, {7, 5, 20, 20}, {5, 5, 5, 9}};
    ASSERT_EQ(IntersectClipRects(screen.dc, wanted.data(), static_cast<int>(wanted.size())), COMPLEXREGION);
    EXPECT_EQ(Stretch(screen.dc, 0, 0, 8, 6, 0, 0, 8, 6, dib), 6);
    const std::vector<RECT> clip{{1, 1, 10, 3}, {1, 3, 4, 8}, {6, 3, 10, 8}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            const LONG lx = x - 1, ly = y - 1;
            // The fourth rectangle is left out because nothing may be drawn for it.
            const bool inWanted = InAny({wanted.begin(), wanted.begin() + 3}, lx, ly);
            // The last two tests are the DIB's own extent: surface column 9 is logical 8 and row 7
            // is logical 6, both just past it.
            const bool drawn = inWanted && InAny(clip, x, y) && lx < 8 && ly < 6;
            EXPECT_EQ(screen.pixels.At(x, y), drawn ? dib.ColourAt(lx, ly) : kBackground) << x << "," << y;
        }
    }
    EXPECT_FALSE(screen.reported.empty());

    Screen other(4, 4);
    const RECT outside{5, 5, 6, 6};
    EXPECT_EQ(IntersectClipRects(other.dc, &outside, 1), NULLREGION);
    // Drawing through an empty clip still succeeds and returns the full source height.
    EXPECT_EQ(Stretch(other.dc, 0, 0, 4, 4, 0, 0, 4, 4, Dib(4, 4)), 4);
    EXPECT_TRUE(other.reported.empty()) << "an empty clip draws nothing";
    EXPECT_EQ(IntersectClipRects(nullptr, &outside, 1), ERROR);
}

TEST(StretchDIBits, RefusesWhatItCannotDrawWithInvalidParameter) {
    // The defaults describe a call that would draw, so each row below spoils one thing and its
    // refusal can have no other cause.
    struct Case {
        const char* name;
        void (*spoil)(Dib&) = [](Dib&) {};
        UINT usage = DIB_RGB_COLORS;
        DWORD rop = SRCCOPY;
        int srcWidth = 4;
    };
    // The fourth-last header value is chosen by size: four rows with a stride of 4 need 16 bytes,
    // so 15 is one too few. Likewise 257 is one more colour than 8 bits can index.
    const std::vector<Case> cases = {
        {.name = "24 bits a pixel", .spoil = [](Dib& d) { d.Header().biBitCount = 24; }},
        {.name = "run-length encoded", .spoil = [](Dib& d) { d.Header().biCompression = 1; }},
        {.name = "top-down", .spoil = [](Dib& d) { d.Header().biHeight = -4; }},
        {.name = "short header", .spoil = [](Dib& d) { d.Header().biSize = 12; }},
        {.name = "colour table over 256", .spoil = [](Dib& d) { d.Header().biClrUsed = 257; }},
        {.name = "image size smaller than the rows", .spoil = [](Dib& d) { d.Header().biSizeImage = 15; }},
        {.name = "palette indices", .usage = 1},
        {.name = "another raster operation", .rop = 0x00EE0086},
        {.name = "empty source", .srcWidth = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dib dib(4, 4);
        c.spoil(dib);
        Screen screen(4, 4);
        // Cleared first, so the error found afterwards must come from this call and not from the
        // case before.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, c.srcWidth, 4, dib.bits.data(), dib.Info(),
                                c.usage, c.rop),
                  0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(screen.pixels.pixels, Framebuffer(4, 4, kBackground).pixels);
    }
    const Dib dib(4, 4);
    Screen screen(4, 4);
    EXPECT_EQ(StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, nullptr, dib.Info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(
        StretchDIBits(screen.dc, 0, 0, 4, 4, 0, 0, 4, 4, dib.bits.data(), nullptr, DIB_RGB_COLORS, SRCCOPY),
        0);
    EXPECT_EQ(Stretch(nullptr, 0, 0, 4, 4, 0, 0, 4, 4, dib), 0);
}

TEST(GdiObjects, NewBitmapIsBlackAndDescribesItselfAs32Bit) {
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 5, 3);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(platform::gdi::BitmapSurface(bitmap)->pixels, std::vector<uint32_t>(15, 0));
    BITMAP info{};
    EXPECT_EQ(GetObjectA(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    // Each pixel takes 4 bytes, so a row of 5 is 20 bytes wide.
    EXPECT_EQ(std::tuple(info.bmType, info.bmWidth, info.bmHeight, info.bmWidthBytes, info.bmPlanes,
                         info.bmBitsPixel),
              std::tuple(0, 5, 3, 20, 1, 32));
    // A buffer one byte short gets nothing at all, not a partly filled structure.
    EXPECT_EQ(GetObjectA(bitmap, sizeof info - 1, &info), 0);
    EXPECT_EQ(GetObjectA(GetStockObject(NULL_BRUSH), sizeof info, &info), 0);
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    // A zero or negative side is refused, and so is a product of 10,000,000,000 pixels, which
    // overflows 32 bits. 40000 by 1 is small in total, so there the side alone is the reason.
    for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {100000, 100000}, {40000, 1}}) {
        EXPECT_EQ(CreateCompatibleBitmap(nullptr, w, h), nullptr) << w << "x" << h;
    }
}

TEST(GdiObjects, SelectedBitmapCannotBeDeletedOrSelectedElsewhere) {
    HDC dc = CreateCompatibleDC(nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 2);
    // The handle returned must be kept, as selecting it again is how the test frees its own bitmap
    // from the DC.
    HGDIOBJ defaultBitmap = SelectObject(dc, bitmap);
    ASSERT_NE(defaultBitmap, nullptr);
    // A bitmap can be in one DC at a time. The refusal must also leave the first selection alone,
    // which the SelectObject below confirms by returning this bitmap.
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    EXPECT_EQ(DeleteObject(bitmap), FALSE);
    EXPECT_EQ(SelectObject(dc, defaultBitmap), bitmap);
    EXPECT_EQ(DeleteObject(defaultBitmap), TRUE);  // a stock object: nothing happens
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    EXPECT_EQ(DeleteObject(bitmap), FALSE);  // already gone
    EXPECT_EQ(DeleteObject(nullptr), FALSE);

    // DeleteDC lets go of the bitmap it held.
    HBITMAP held = CreateCompatibleBitmap(dc, 3, 2);
    SelectObject(other, held);
    EXPECT_EQ(DeleteDC(other), TRUE);
    EXPECT_EQ(DeleteObject(held), TRUE);
    EXPECT_EQ(DeleteDC(dc), TRUE);
}

TEST(GdiObjects, WindowDCsTakeNoBitmapAndMemoryDCsClipToTheirBitmap) {
    Screen screen(4, 4);
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 2);
    EXPECT_EQ(SelectObject(screen.dc, bitmap), nullptr);
    // A surface DC ends through DestroySurfaceDC, which Screen's destructor calls, so it must
    // survive this attempt.
    EXPECT_EQ(DeleteDC(screen.dc), FALSE);

    HDC dc = CreateCompatibleDC(screen.dc);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // (2, 1) is the last pixel of the 3 by 2 bitmap. The surface holds it as 0x00010203, whereas
    // the COLORREF has red in its low byte and is 0x00030201.
    EXPECT_EQ(SetPixel(dc, 2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(1, 2, 3));
    EXPECT_EQ(platform::gdi::BitmapSurface(bitmap)->At(2, 1), 0x00010203u);
    // One point just past the right edge, one just below the bottom and one left of column 0.
    for (const auto& [x, y] : {std::pair{3, 1}, {2, 2}, {-1, 0}}) {
        EXPECT_EQ(SetPixel(dc, x, y, RGB(1, 2, 3)), CLR_INVALID) << x << "," << y;
        EXPECT_EQ(GetPixel(dc, x, y), CLR_INVALID) << x << "," << y;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiObjects, BrushesSwapAndStockObjectsSurviveDeletion) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ nullBrush = GetStockObject(NULL_BRUSH);
    // A new DC starts with the white stock brush, and SelectObject hands back what it replaces, so
    // the handles can be compared.
    HGDIOBJ first = SelectObject(dc, nullBrush);
    EXPECT_EQ(first, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, first), nullBrush);
    // Deleting a stock object reports success but has no effect: the same handle comes back and
    // can still be selected.
    EXPECT_EQ(DeleteObject(nullBrush), TRUE);
    EXPECT_EQ(GetStockObject(NULL_BRUSH), nullBrush);
    EXPECT_EQ(SelectObject(dc, nullBrush), first);
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
    DeleteDC(dc);
}

TEST(GdiObjects, LiveCountsRiseAndFallBack) {
    using platform::gdi::CountLiveObjects;
    // Everything is compared with this snapshot, since objects alive before the test would spoil
    // absolute counts.
    const platform::gdi::LiveObjects before = CountLiveObjects();
    Framebuffer surface(2, 2);
    HDC window = platform::gdi::CreateSurfaceDC(nullptr, &surface, {0, 0}, {{0, 0, 2, 2}}, nullptr);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 2, 2);
    const uint32_t pixels[4] = {1, 2, 3, 4};
    HBITMAP loaded = platform::gdi::CreateBitmapFromPixels(2, 2, pixels);
    // Fetching a stock brush must not count as a new object, so the total below is 1 + 1 + 2 = 4.
    GetStockObject(NULL_BRUSH);

    const platform::gdi::LiveObjects during = CountLiveObjects();
    EXPECT_EQ(during.windowDCs - before.windowDCs, 1);
    EXPECT_EQ(during.memoryDCs - before.memoryDCs, 1);
    EXPECT_EQ(during.bitmaps - before.bitmaps, 2);
    EXPECT_EQ(during.brushes - before.brushes, 0);
    EXPECT_EQ(during.Total() - before.Total(), 4);

    DeleteObject(loaded);
    DeleteObject(bitmap);
    DeleteDC(memory);
    platform::gdi::DestroySurfaceDC(window);
    EXPECT_EQ(CountLiveObjects().Total(), before.Total());
}

TEST(GdiObjects, DrawingReportsEachChangedPieceOfTheClip) {
    const Dib dib(4, 4);
    MemoryBitmap source(4, 4);
    Screen screen(6, 6, {{0, 0, 3, 6}, {4, 0, 6, 6}}, {1, 0});
    // The origin moves the blit to surface columns 1 to 4, rows 1 and 2. The clip has no column 3,
    // so two pieces are drawn, and each is reported in surface coordinates.
    EXPECT_EQ(BitBlt(screen.dc, 0, 1, 4, 2, source.dc, 0, 0, SRCCOPY), TRUE);
    EXPECT_EQ(screen.reported, (std::vector<Edges>{{1, 1, 3, 3}, {4, 1, 5, 3}}));

    screen.reported.clear();
    // Logical x of -1 is surface column 0, so the image covers columns 0 to 3. The second clip
    // rectangle starts at column 4 and gets no report.
    EXPECT_EQ(Stretch(screen.dc, -1, 2, 4, 4, 0, 0, 4, 4, dib), 4);
    EXPECT_EQ(screen.reported, (std::vector<Edges>{{0, 2, 3, 6}}));

    screen.reported.clear();
    SetPixel(screen.dc, 2, 5, RGB(1, 1, 1));  // surface x 3 lies between the clip rectangles
    // Reading starts at (4, 4), just past the end of the 4 by 4 source, so no pixel is copied and
    // none may be reported.
    BitBlt(screen.dc, 0, 0, 4, 4, source.dc, 4, 4, SRCCOPY);
    EXPECT_TRUE(screen.reported.empty());
}

}  // namespace
