// The resource services over packs made in the test: lookups by id and by
// name, and packs whose offsets and lengths do not fit, which hand out nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resource_pack_format.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/run_length_dib.h"
#include "platform/ui/ui.h"
#include "resources/resource_pack.h"

namespace {

using platform::pack::Entry;
using platform::pack::Header;

// A pack built entry by entry; Fix lets a test break any field afterwards.
class TestPack {
public:
    // type and name: an id, or a text when nonzero id is 0.
    void Add(uint32_t typeId, const std::string& typeName, uint32_t id, const std::string& name,
             const std::vector<uint8_t>& data) {
        // Nothing is checked or laid out here, so a test can add an entry with both an id and a
        // name, or with neither. Entries keep the order of the calls, which is what the index in
        // EntryAt and SetEntry counts.
        m_items.push_back({typeId, typeName, id, name, data});
    }
    // Lays the pack out as header, entry table, then for each item its type name, name and data,
    // end to end without padding.
    std::vector<uint8_t> Bytes() const {
        // The header and the whole table get their room first, as zeros. Every offset Append
        // returns is therefore already counted from the start of the pack and does not move later.
        std::vector<uint8_t> out(sizeof(Header) + m_items.size() * sizeof(Entry));
        std::vector<Entry> entries;
        for (const Item& item : m_items) {
            // Fields not set below stay zero, among them encoding and decodedLength, which
            // RunsPack fills in afterwards.
            Entry e{};
            e.typeId = item.typeId;
            // An empty text still gets an offset, the current end of the pack. Its zero length is
            // what marks it as absent.
            e.typeNameOffset = Append(out, item.typeName);
            e.typeNameLength = static_cast<uint32_t>(item.typeName.size());
            e.id = item.id;
            e.nameOffset = Append(out, item.name);
            e.nameLength = static_cast<uint32_t>(item.name.size());
            e.dataOffset = Append(out, std::string(item.data.begin(), item.data.end()));
            e.dataLength = static_cast<uint32_t>(item.data.size());
            entries.push_back(e);
        }
        // The header comes last because packSize is known only once all texts and data are
        // appended.
        Header h{};
        std::memcpy(h.magic, platform::pack::kMagic, 4);
        h.version = platform::pack::kVersion;
        h.packSize = static_cast<uint32_t>(out.size());
        h.entryCount = static_cast<uint32_t>(entries.size());
        h.entriesOffset = sizeof(Header);
        std::memcpy(out.data(), &h, sizeof(h));
        for (size_t i = 0; i < entries.size(); ++i) {
            std::memcpy(out.data() + sizeof(Header) + i * sizeof(Entry), &entries[i], sizeof(Entry));
        }
        return out;
    }

private:
    struct Item {
        uint32_t typeId;
        std::string typeName;
        uint32_t id;
        std::string name;
        std::vector<uint8_t> data;
    };
    // Returns the offset at which the bytes begin. No terminator is added, so a reader has to go
    // by the stored length.
    static uint32_t Append(std::vector<uint8_t>& out, const std::string& bytes) {
        const auto at = static_cast<uint32_t>(out.size());
        out.insert(out.end(), bytes.begin(), bytes.end());
        return at;
    }
    std::vector<Item> m_items;
};

// Copies an entry out; a change reaches the pack only through SetEntry. Neither checks the index,
// which must be below the number of entries added.
Entry EntryAt(const std::vector<uint8_t>& pack, size_t i) {
    Entry e;
    std::memcpy(&e, pack.data() + sizeof(Header) + i * sizeof(Entry), sizeof(e));
    return e;
}
void SetEntry(std::vector<uint8_t>& pack, size_t i, const Entry& e) {
    std::memcpy(pack.data() + sizeof(Header) + i * sizeof(Entry), &e, sizeof(e));
}

// The bytes of the text alone, without a closing zero: "seven" gives 5.
std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// A w x h 24-bit bottom-up DIB whose pixel (x, y) is 0xRRGGBB = y * 256 + x.
std::vector<uint8_t> Dib(int w, int h, int bitCount = 24) {
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    // Only the header field follows bitCount. The rows below are always laid out with 3 bytes a
    // pixel, so Dib(4, 4, 8) has a header that disagrees with its rows.
    info.biBitCount = static_cast<WORD>(bitCount);
    // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes, (15 + 3) / 4 * 4 =
    // 16, so one byte of padding, left zero. A width of 0 gives a stride of 0 and a DIB that is a
    // header alone.
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> out(sizeof(info) + stride * h, 0);
    std::memcpy(out.data(), &info, sizeof(info));
    for (int y = 0; y < h; ++y) {
        // Bottom-up: picture row 0 is the last one in memory. With h = 3, row 0 starts two strides
        // after the header.
        uint8_t* row = out.data() + sizeof(info) + stride * static_cast<size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // Bytes lie blue, green, red, so x goes to blue and y to green, while red stays 0.
            // Both are cut to 8 bits, so column 256 looks like column 0 again.
            row[3 * x] = static_cast<uint8_t>(x);
            row[3 * x + 1] = static_cast<uint8_t>(y);
        }
    }
    return out;
}

// Tests install a pack of their own as the resources of the program's module and then go through
// the ordinary resource calls. Those resources are shared by the whole process, so TearDown puts
// the program's own back, and does so while m_bytes still exists.
class ResourcePack : public ::testing::Test {
protected:
    void TearDown() override { platform::InstallModuleResources(ProgramResources()); }

    // The installer is given just a pointer and a length, so the bytes are kept in the fixture,
    // where they outlive the lookups of the test. Returns how many entries were accepted. Another
    // call replaces the pack.
    size_t Install(const std::vector<uint8_t>& bytes) {
        m_bytes = bytes;
        return platform::InstallModuleResources({m_bytes.data(), m_bytes.size()});
    }
    static HMODULE Module() { return GetModuleHandleA(nullptr); }

    std::vector<uint8_t> m_bytes;
};

TEST_F(ResourcePack, FindsByIdAndByNameOfEitherCaseUnderItsType) {
    TestPack pack;
    pack.Add(0, "WAVE", 7, "", Text("seven"));
    pack.Add(2, "", 0, "PICTURE", Dib(2, 2));
    // Strings are stored one to an entry under their own id: LoadStringA below asks for 7 and gets
    // this whole text.
    pack.Add(6, "", 7, "", Text("string seven"));
    ASSERT_EQ(Install(pack.Bytes()), 3u);

    // The type is asked for in lower case though the pack has "WAVE"; names are matched in the
    // same way.
    HRSRC wave = FindResourceA(Module(), MAKEINTRESOURCEA(7), "wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(SizeofResource(Module(), wave), 5u);
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(Module(), wave))), 5), "seven");
    EXPECT_NE(FindResourceA(nullptr, "Picture", RT_BITMAP), nullptr) << "a null module is the program's";
    // The two errors differ by what is missing. "WAVE" exists but has no "Picture", so the name is
    // not found; no entry at all has the icon type, so there the type is not found.
    EXPECT_EQ(FindResourceA(Module(), "Picture", "WAVE"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(7), RT_ICON), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(FindResourceA(Module(), "#7", "WAVE"), nullptr) << "a text is a name, not a number";
    // An address that is no module handle must find nothing, even for an id and type the pack does
    // have.
    EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(&m_bytes), MAKEINTRESOURCEA(7), "WAVE"), nullptr);

    char slot[32];
    // The count returned leaves out the closing zero: "string seven" is 12 characters.
    EXPECT_EQ(LoadStringA(Module(), 7, slot, sizeof(slot)), 12);
    EXPECT_STREQ(slot, "string seven");
}

TEST_F(ResourcePack, AWrongHeaderGivesNoResources) {
    TestPack pack;
    pack.Add(0, "WAVE", 1, "", Text("x"));
    const std::vector<uint8_t> good = pack.Bytes();
    struct Case {
        const char* what;
        void (*breakIt)(std::vector<uint8_t>&);
    };
    // Bytes 0, 4 and 8 fall in the magic, the version and packSize. Ten bytes are fewer than a
    // header needs, so that case must be refused before any field is read from it.
    const Case cases[] = {
        {"magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"version", [](std::vector<uint8_t>& b) { b[4] = 9; }},
        {"size says more", [](std::vector<uint8_t>& b) { b[8] += 1; }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(10); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case breaks a fresh copy, so no damage carries over to the next one.
        std::vector<uint8_t> bytes = good;
        c.breakIt(bytes);
        EXPECT_EQ(Install(bytes), 0u);
        EXPECT_EQ(FindResourceA(Module(), MAKEINTRESOURCEA(1), "WAVE"), nullptr);
    }
    // A length without bytes must be turned away without reading through the null pointer.
    EXPECT_EQ(platform::InstallModuleResources({nullptr, 100}), 0u);
}

// Each broken entry is left out; the good one beside it is still found.
TEST_F(ResourcePack, AnEntryThatDoesNotFitIsLeftOut) {
    struct Case {
        const char* what;
        void (*breakIt)(Entry&, uint32_t packSize);
    };
    // The data is the 4 bytes "abcd", so at size - 2 it ends 2 bytes past the pack. With a length
    // of 0xFFFFFFFF, offset + length in 32 bits comes to offset - 1, which looks inside unless the
    // sum is made wider or the room left is compared. An offset beyond the end is refused even
    // with no data. Cut to 16 bits, 0x10001 would pass as id 1.
    const Case cases[] = {
        {"data past the end", [](Entry& e, uint32_t size) { e.dataOffset = size - 2; }},
        {"data length wraps", [](Entry& e, uint32_t) { e.dataLength = 0xFFFFFFFFu; }},
        {"offset past the end", [](Entry& e, uint32_t size) { e.dataOffset = size + 1; e.dataLength = 0; }},
        {"name past the end", [](Entry& e, uint32_t size) { e.nameOffset = size; }},
        {"type name past the end", [](Entry& e, uint32_t) { e.typeNameLength = 0x7FFFFFFFu; }},
        {"both an id and a name", [](Entry& e, uint32_t) { e.id = 3; }},
        {"neither id nor name", [](Entry& e, uint32_t) { e.nameLength = 0; }},
        {"an id past 16 bits", [](Entry& e, uint32_t) { e.nameLength = 0; e.id = 0x10001; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPack pack;
        pack.Add(0, "WAVE", 0, "BROKEN", Text("abcd"));
        pack.Add(0, "WAVE", 2, "", Text("good"));
        std::vector<uint8_t> bytes = pack.Bytes();
        // Entry 0 is "BROKEN", as it was added first. It is broken after the pack is built, so the
        // header and the other entry stay right.
        Entry broken = EntryAt(bytes, 0);
        c.breakIt(broken, static_cast<uint32_t>(bytes.size()));
        SetEntry(bytes, 0, broken);
        EXPECT_EQ(Install(bytes), 1u);
        EXPECT_EQ(FindResourceA(Module(), "broken", "WAVE"), nullptr);
        EXPECT_NE(FindResourceA(Module(), MAKEINTRESOURCEA(2), "WAVE"), nullptr);
    }
}

TEST_F(ResourcePack, MoreEntriesClaimedThanThePackHoldsStopsAtTheEnd) {
    TestPack pack;
    pack.Add(0, "WAVE", 1, "", Text("one"));
    std::vector<uint8_t> bytes = pack.Bytes();
    const uint32_t lots = 1000000;
    std::memcpy(bytes.data() + offsetof(Header, entryCount), &lots, 4);
    // One entry or none is accepted: the loader may refuse the pack or keep the entry that is
    // there. What it must not do is read table entries beyond the bytes it was given.
    EXPECT_LE(Install(bytes), 1u);
}

TEST_F(ResourcePack, HandlesThatAreNotResourcesGiveNothing) {
    TestPack pack;
    pack.Add(0, "WAVE", 1, "", Text("one"));
    ASSERT_EQ(Install(pack.Bytes()), 1u);
    int notARecord = 0;
    EXPECT_EQ(LoadResource(Module(), reinterpret_cast<HRSRC>(&notARecord)), nullptr);
    EXPECT_EQ(SizeofResource(Module(), nullptr), 0u);
    EXPECT_EQ(LockResource(nullptr), nullptr);
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_EQ(LockResource(block), nullptr) << "a memory block is not a resource";
    GlobalFree(block);
    HRSRC resource = FindResourceA(Module(), MAKEINTRESOURCEA(1), "WAVE");
    // One byte off a good handle is refused, so a handle has to match exactly and not merely lie
    // near a resource.
    EXPECT_EQ(SizeofResource(Module(), reinterpret_cast<HRSRC>(reinterpret_cast<const char*>(resource) + 1)), 0u);
}

TEST_F(ResourcePack, LoadImageMakesA32BitBitmapOfTheDibsPixels) {
    TestPack pack;
    pack.Add(2, "", 0, "TWOBYTHREE", Dib(2, 3));
    ASSERT_EQ(Install(pack.Bytes()), 1u);
    // Zero for both sizes asks for the bitmap's own size.
    HBITMAP bitmap = LoadImageA(Module(), "TwoByThree", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    ASSERT_NE(bitmap, nullptr);
    const platform::Framebuffer& pixels = *platform::gdi::BitmapSurface(bitmap);
    ASSERT_EQ(pixels.width, 2);
    ASSERT_EQ(pixels.height, 3);
    for (int y = 0; y < 3; ++y) {
        // The same formula as in Dib, now read top-down, so a bitmap left upside down fails: pixel
        // (1, 2) must be 513, or 0x000201.
        for (int x = 0; x < 2; ++x) EXPECT_EQ(pixels.At(x, y), static_cast<uint32_t>(y * 256 + x)) << x << "," << y;
    }
    DeleteObject(bitmap);
    bitmap = LoadImageA(Module(), "TwoByThree", IMAGE_BITMAP, 2, 3, LR_DEFAULTCOLOR);
    EXPECT_NE(bitmap, nullptr) << "its natural size may be named";
    DeleteObject(bitmap);
    EXPECT_EQ(LoadImageA(Module(), "TwoByThree", IMAGE_BITMAP, 4, 6, 0), nullptr) << "no stretching";
    EXPECT_EQ(LoadImageA(nullptr, "TwoByThree", IMAGE_BITMAP, 0, 0, 0), nullptr) << "no system bitmaps";
    EXPECT_EQ(LoadImageA(Module(), "TwoByThree", 1, 0, 0, 0), nullptr) << "only bitmaps";
}

TEST_F(ResourcePack, ABitmapWhoseBytesAreNotA24BitDibGivesNone) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // 40 bytes of header and 4 rows of 12 make 88, here cut to 87: one missing byte is enough to
    // refuse it.
    std::vector<uint8_t> cut = Dib(4, 4);
    cut.resize(cut.size() - 1);
    // The header claims 30000 rows of 4 bytes, while the data holds a single one.
    std::vector<uint8_t> huge = Dib(1, 1);
    const LONG tall = 30000;
    std::memcpy(huge.data() + offsetof(BITMAPINFOHEADER, biHeight), &tall, 4);
    std::vector<uint8_t> compressed = Dib(2, 2);
    compressed[offsetof(BITMAPINFOHEADER, biCompression)] = 1;
    const Case cases[] = {
        {"rows cut short", cut},       {"taller than its rows", huge}, {"8 bits a pixel", Dib(4, 4, 8)},
        {"compressed", compressed},    {"no header", Text("BM")},      {"no width", Dib(0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPack pack;
        pack.Add(2, "", 5, "", c.bytes);
        // The pack takes the entry, since its offsets and lengths fit. It is LoadImageA that looks
        // into the bytes and refuses them.
        ASSERT_EQ(Install(pack.Bytes()), 1u);
        EXPECT_EQ(LoadImageA(Module(), MAKEINTRESOURCEA(5), IMAGE_BITMAP, 0, 0, 0), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    }
}

// A bitmap with flat stretches, a few pixels apart, and rows with padding.
std::vector<uint8_t> Banded(int w, int h) {
    // Groups of three pixels: one in four keeps the changing colours of Dib, the rest become 0x5A.
    // In the first row in memory x = 0 to 2 is kept, 3 to 11 is flat and 12 to 14 is kept. The
    // pattern shifts by one group a row.
    std::vector<uint8_t> dib = Dib(w, h);
    // Must be the same rounding as in Dib, or the rows written here would not line up with those
    // laid out there.
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 3 + y) % 4 != 0) std::memset(dib.data() + 40 + stride * y + 3 * x, 0x5A, 3);
    return dib;
}

// One colour all over: runs alone.
std::vector<uint8_t> Flat(int w, int h) {
    std::vector<uint8_t> dib = Dib(w, h);
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    // Only the pixels are filled. The padding has to stay zero, as RunLengthDib gives nothing for
    // a DIB with other padding.
    for (int y = 0; y < h; ++y) std::memset(dib.data() + 40 + stride * y, 0x11, static_cast<size_t>(w) * 3);
    return dib;
}

// Installs one bitmap stored as runs, named "RUNS".
std::vector<uint8_t> RunsPack(const std::vector<uint8_t>& runs, uint32_t decodedLength) {
    // TestPack writes plain entries, so the finished entry is patched to say that its data are
    // runs. The caller passes the decoded length, which lets a test state a wrong one. The bytes
    // are returned for the caller to install.
    TestPack pack;
    pack.Add(2, "", 0, "RUNS", runs);
    std::vector<uint8_t> bytes = pack.Bytes();
    Entry e = EntryAt(bytes, 0);
    e.encoding = platform::pack::kRunLengthDib;
    e.decodedLength = decodedLength;
    SetEntry(bytes, 0, e);
    return bytes;
}

// The generator stores bitmaps as runs of pixels; locked, they are the DIB
// byte for byte, and LoadImage makes the same bitmap from them.
TEST_F(ResourcePack, BitmapsStoredAsRunsComeBackByteForByte) {
    // A count byte of 0x80 + n - 1 stands for n copies, so one run reaches 128 pixels at most. A
    // row of 300 equal pixels therefore needs several runs, and the rows of 200 and 301 pixels try
    // the same limit with literals.
    const struct {
        const char* what;
        std::vector<uint8_t> dib;
    } cases[] = {
        {"one pixel", Dib(1, 1)},
        {"every pixel different, rows padded", Dib(5, 3)},
        {"literal stretches longer than a count", Dib(200, 2)},
        {"runs longer than a count", Flat(300, 2)},
        {"runs and literals mixed", Banded(301, 7)},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t>& dib = c.dib;
        const std::vector<uint8_t> runs = platform::pack::RunLengthDib(dib);
        // An empty result is how the encoder says that it cannot store a DIB as runs.
        ASSERT_FALSE(runs.empty()) << c.what;
        ASSERT_EQ(Install(RunsPack(runs, static_cast<uint32_t>(dib.size()))), 1u) << c.what;
        HRSRC resource = FindResourceA(Module(), "Runs", RT_BITMAP);
        ASSERT_NE(resource, nullptr) << c.what;
        // The size reported is that of the decoded DIB, not of the stored runs, so a caller can
        // read that many bytes from the locked pointer.
        EXPECT_EQ(SizeofResource(Module(), resource), dib.size()) << c.what;
        const auto* locked = static_cast<const uint8_t*>(LockResource(LoadResource(Module(), resource)));
        ASSERT_NE(locked, nullptr) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(locked, locked + dib.size()), dib) << c.what;

        // This bitmap is compared only after the next Install has replaced the pack it came from,
        // so it must not depend on that pack still being installed.
        HBITMAP fromRuns = LoadImageA(Module(), "Runs", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
        TestPack plain;
        plain.Add(2, "", 0, "RUNS", dib);
        ASSERT_EQ(Install(plain.Bytes()), 1u);
        HBITMAP fromDib = LoadImageA(Module(), "Runs", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
        ASSERT_NE(fromRuns, nullptr) << c.what;
        ASSERT_NE(fromDib, nullptr) << c.what;
        EXPECT_EQ(platform::gdi::BitmapSurface(fromRuns)->pixels, platform::gdi::BitmapSurface(fromDib)->pixels)
            << c.what;
        DeleteObject(fromRuns);
        DeleteObject(fromDib);
    }
    // Five pixels take 15 of the 16 bytes of the row, so the last byte is padding. Runs hold
    // pixels only and could not bring a 1 there back.
    std::vector<uint8_t> padded = Dib(5, 1);
    padded.back() = 1;
    EXPECT_TRUE(platform::pack::RunLengthDib(padded).empty()) << "padding that is not zero stays as it is";
}

// Such a bitmap lets its pixels go between uses and makes them again when
// selected; once drawn on it keeps what was drawn.
TEST_F(ResourcePack, ABitmapFromRunsShowsTheSamePixelsAtEveryUseAndKeepsWhatIsDrawnOnIt) {
    const std::vector<uint8_t> dib = Banded(9, 4);
    ASSERT_EQ(Install(RunsPack(platform::pack::RunLengthDib(dib), static_cast<uint32_t>(dib.size()))), 1u);
    HBITMAP bitmap = LoadImageA(Module(), "Runs", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    ASSERT_NE(bitmap, nullptr);
    // What Banded put at a picture point: 9 pixels take 27 bytes, padded to 28, and 3 - y turns
    // the rows over. Point (4, 2) is at 40 + 28 + 12 = 80. The bytes are blue, green, red, hence
    // the reversed order for RGB.
    auto colourAt = [&dib](int x, int y) {
        const uint8_t* p = dib.data() + 40 + 28 * static_cast<size_t>(3 - y) + 3 * x;
        return RGB(p[2], p[1], p[0]);
    };
    HDC dc = CreateCompatibleDC(nullptr);
    // Selecting the bitmap twice, with another in between, gives it the chance to drop its pixels
    // and forces it to show them again.
    for (int use = 0; use < 2; ++use) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 9; ++x) {
                EXPECT_EQ(GetPixel(dc, x, y), colourAt(x, y)) << "use " << use << " at " << x << "," << y;
            }
        }
        // Drawn in the second round and after its reads, so both rounds compare untouched pixels.
        // The bitmap is then deselected once more, and what was drawn has to survive that.
        if (use == 1) SetPixel(dc, 4, 2, RGB(1, 2, 3));
        SelectObject(dc, previous);
    }
    SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 4, 2), RGB(1, 2, 3)) << "what was drawn stays";
    // The neighbour shows that keeping the drawn pixel did not cost the rest of the picture.
    EXPECT_EQ(GetPixel(dc, 5, 2), colourAt(5, 2));
    // The DC goes first because the bitmap is still selected into it, and GDI does not delete a
    // selected bitmap.
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(ResourcePack, RunsThatDoNotMakeTheirBitmapGiveNothing) {
    const std::vector<uint8_t> dib = Dib(5, 2);
    const std::vector<uint8_t> runs = platform::pack::RunLengthDib(dib);
    ASSERT_FALSE(runs.empty());
    std::vector<uint8_t> cut(runs.begin(), runs.end() - 1);
    std::vector<uint8_t> longer = runs;
    longer.push_back(0);
    std::vector<uint8_t> spilling = runs;
    // The 40-byte header comes before the runs, so byte 40 is the first count.
    spilling[40] = 0x80 + 5;  // six copies in a row of five
    const struct {
        const char* what;
        std::vector<uint8_t> runs;
        size_t length;
    } cases[] = {
        {"cut short", cut, dib.size()},
        {"bytes left over", longer, dib.size()},
        {"a run past the row's end", spilling, dib.size()},
        {"the wrong length", runs, dib.size() + 4},
    };
    for (const auto& c : cases) {
        // Installing and finding still work, as the entry itself fits the pack. The runs are
        // judged when they are decoded, so the failure shows in LockResource and LoadImageA.
        ASSERT_EQ(Install(RunsPack(c.runs, static_cast<uint32_t>(c.length))), 1u) << c.what;
        HRSRC resource = FindResourceA(Module(), "Runs", RT_BITMAP);
        ASSERT_NE(resource, nullptr) << c.what;
        EXPECT_EQ(LockResource(LoadResource(Module(), resource)), nullptr) << c.what;
        EXPECT_EQ(LoadImageA(Module(), "Runs", IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE), nullptr) << c.what;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA) << c.what;
    }
}

TEST_F(ResourcePack, AStringLongerThanTheSlotIsCutWithoutSplittingACharacter) {
    TestPack pack;
    pack.Add(6, "", 1, "", Text(std::string(600, 'a')));
    pack.Add(6, "", 2, "", Text("ab\xC3\xA9"));  // "abé"
    ASSERT_EQ(Install(pack.Bytes()), 2u);
    char slot[512];
    // A size of 511 leaves room for 510 characters and the closing zero.
    EXPECT_EQ(LoadStringA(Module(), 1, slot, 511), 510);
    EXPECT_EQ(std::strlen(slot), 510u);
    // Of 4 bytes one is for the closing zero. The 3 left would take "ab" and half of the next
    // character, so the cut moves back to 2.
    EXPECT_EQ(LoadStringA(Module(), 2, slot, 4), 2) << "the cut falls before the two bytes of the e";
    EXPECT_STREQ(slot, "ab");
    EXPECT_EQ(LoadStringA(Module(), 2, nullptr, 4), 0);
    EXPECT_EQ(LoadStringA(Module(), 2, slot, 0), 0);
}

TEST_F(ResourcePack, CursorsAndIconsWhoseBytesDoNotFitGiveNone) {
    TestPack pack;
    // The length is given because the text holds zeros, at the first of which a plain literal
    // would end.
    pack.Add(1, "", 0, "SHORT", Text(std::string("\0\0\x28", 3)));
    pack.Add(14, "", 0, "NOIMAGES", {0, 0, 1, 0, 1, 0, 32, 32, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 9, 0});
    pack.Add(14, "", 0, "WRONGKIND", {0, 0, 2, 0, 0, 0});
    // All three entries fit the pack and are accepted; the loading calls below must find out that
    // their contents are of no use.
    ASSERT_EQ(Install(pack.Bytes()), 3u);
    EXPECT_EQ(LoadCursorA(Module(), "Short"), nullptr);
    EXPECT_EQ(LoadCursorA(Module(), "Missing"), nullptr);
    EXPECT_EQ(LoadIconA(Module(), "NoImages"), nullptr) << "its image 9 is not there";
    EXPECT_EQ(LoadIconA(Module(), "WrongKind"), nullptr);
    // For icons a null module means the system's own, so unlike in FindResourceA the program's
    // pack is not searched.
    EXPECT_EQ(LoadIconA(nullptr, "NoImages"), nullptr);
}

}  // namespace
