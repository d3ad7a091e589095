// LoadCursorA of cursor resources and LoadIconA: reading the DIBs of the
// program file's cursor and icon resources.
#include "platform/ui/cursor_resources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kernel/bounded_read.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/ui/window.h"

namespace {

// Turns a module's cursor and icon resources into CursorObjects, checking sizes before pixel data
// is touched. Both loaders look the bytes up with Find and have ReadMaskedDib vet the header and
// work out where the image and mask rows lie. LoadCursorResource then hands two repacked 1-bit
// planes to CreateCursor and makes a new object on each successful call, while LoadIconA builds
// one object per icon group through IconFromGroup and keeps it in a map. Bytes that fail a check
// give null, not a partly filled object.
struct ResourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

ResourceBytes Find(HINSTANCE instance, LPCSTR name, LPCSTR type) {
    HRSRC resource = FindResourceA(instance, name, type);
    const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
    // A miss gives null data and size 0, so the bounded reads that follow have no bytes to accept.
    return data ? ResourceBytes{data, SizeofResource(instance, resource)} : ResourceBytes{};
}

// The image half of a DIB that holds an image above its AND mask, as cursor
// and icon resources do: true when it has `bitCount` bits a pixel and sides
// of at most 256, and its image and mask rows lie inside the bytes.
bool ReadMaskedDib(const ResourceBytes& dib, size_t at, int bitCount, BITMAPINFOHEADER& info, size_t& bits,
                   size_t& stride, size_t& maskStride) {
    if (!platform::ReadAt(dib.data, dib.size, at, info)) return false;
    // biHeight counts image and mask together, so it must be even and may reach 512: a 32 x 32
    // picture stores 64. A longer header is accepted, since biSize is what locates the pixels.
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biPlanes != 1 || info.biBitCount != bitCount ||
        info.biCompression != BI_RGB || info.biWidth <= 0 || info.biWidth > 256 || info.biHeight <= 0 ||
        info.biHeight % 2 != 0 || info.biHeight / 2 > 256)
        return false;
    const size_t width = static_cast<size_t>(info.biWidth);
    const size_t height = static_cast<size_t>(info.biHeight / 2);
    // Two palette entries sit between the header and the pixels of a 1-bit DIB; 32-bit pixels have
    // none.
    const size_t colours = bitCount == 1 ? 2 : 0;
    bits = at + info.biSize + colours * sizeof(RGBQUAD);
    // Rows are padded to whole 4-byte units: 48 pixels at 32 bits take 192 bytes, and their mask
    // row takes (48 + 31) / 32 * 4 = 8.
    stride = (width * static_cast<size_t>(bitCount) + 31) / 32 * 4;
    maskStride = (width + 31) / 32 * 4;
    return platform::FitsIn(dib.size, bits, (stride + maskStride) * height);
}

// Row `row` counted from the top of a bottom-up plane.
const uint8_t* Row(const uint8_t* plane, size_t stride, size_t height, size_t row) {
    // The row must be below the height, or the unsigned subtraction wraps. Of 32 rows, row 0
    // starts 31 strides in.
    return plane + stride * (height - 1 - row);
}

std::unique_ptr<CursorObject> IconFromGroup(HINSTANCE instance, const ResourceBytes& group) {
    constexpr size_t kDirBytes = 6, kEntryBytes = 14;
    uint16_t reserved = 0, kind = 0, count = 0;
    if (!platform::ReadAt(group.data, group.size, 0, reserved) || !platform::ReadAt(group.data, group.size, 2, kind) ||
        !platform::ReadAt(group.data, group.size, 4, count) || reserved != 0 || kind != 1)
        return nullptr;
    auto icon = std::make_unique<CursorObject>();
    icon->system = true;
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t id = 0;
        // An entry keeps its image's resource id at offset 12, so entry 1 has it at 6 + 14 + 12 =
        // 32. One entry that cannot be read rejects the whole icon.
        if (!platform::ReadAt(group.data, group.size, kDirBytes + i * kEntryBytes + 12, id)) return nullptr;
        ResourceBytes dib = Find(instance, MAKEINTRESOURCEA(id), RT_ICON);
        BITMAPINFOHEADER info;
        size_t bits = 0, stride = 0, maskStride = 0;
        // An image of any other depth also rejects the whole group. The mask has to be present but
        // is not read, as each pixel carries its own alpha byte.
        if (!ReadMaskedDib(dib, 0, 32, info, bits, stride, maskStride)) return nullptr;
        const size_t height = static_cast<size_t>(info.biHeight / 2);
        platform::Framebuffer image(info.biWidth, static_cast<int>(height));
        for (size_t y = 0; y < height; ++y) {
            const uint8_t* row = Row(dib.data + bits, stride, height, y);
            for (int x = 0; x < image.width; ++x) {
                uint32_t bgra;
                std::memcpy(&bgra, row + 4 * static_cast<size_t>(x), 4);
                image.At(x, static_cast<int>(y)) = bgra;  // little-endian BGRA reads as 0xAARRGGBB
            }
        }
        icon->images.push_back(std::move(image));
    }
    if (icon->images.empty()) return nullptr;
    // Widest first; images of equal width keep their order in the group.
    std::stable_sort(icon->images.begin(), icon->images.end(),
                     [](const platform::Framebuffer& a, const platform::Framebuffer& b) { return a.width > b.width; });
    return icon;
}

}  // namespace

namespace platform::ui {

HCURSOR LoadCursorResource(HINSTANCE instance, LPCSTR name) {
    ResourceBytes cursor = Find(instance, name, RT_CURSOR);
    uint16_t hotX = 0, hotY = 0;
    BITMAPINFOHEADER info;
    size_t bits = 0, stride = 0, maskStride = 0;
    // Two 16-bit hot spot words come first, so the DIB starts at offset 4. The width must be a
    // multiple of 8 because the planes are copied in whole bytes.
    if (!ReadAt(cursor.data, cursor.size, 0, hotX) || !ReadAt(cursor.data, cursor.size, 2, hotY) ||
        !ReadMaskedDib(cursor, 4, 1, info, bits, stride, maskStride) || info.biWidth % 8 != 0)
        return nullptr;
    const size_t width = static_cast<size_t>(info.biWidth);
    const size_t height = static_cast<size_t>(info.biHeight / 2);
    // CreateCursor takes rows without padding: a cursor 8 pixels wide has a 4-byte stride in the
    // resource but passes on 1 byte a row.
    const size_t rowBytes = width / 8;
    std::vector<uint8_t> xorPlane(rowBytes * height), andPlane(rowBytes * height);
    const uint8_t* xorBits = cursor.data + bits;
    const uint8_t* andBits = xorBits + stride * height;
    for (size_t y = 0; y < height; ++y) {
        std::memcpy(xorPlane.data() + y * rowBytes, Row(xorBits, stride, height, y), rowBytes);
        std::memcpy(andPlane.data() + y * rowBytes, Row(andBits, maskStride, height, y), rowBytes);
    }
    return CreateCursor(instance, hotX, hotY, static_cast<int>(width), static_cast<int>(height), andPlane.data(),
                        xorPlane.data());
}

}  // namespace platform::ui

// Icons are shared, as the program never frees its class icon: one object
// per icon resource, kept until the process ends.
HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    if (!instance) return nullptr;
    ResourceBytes group = Find(instance, name, RT_GROUP_ICON);
    if (!group.data) return nullptr;
    // Keyed by the address of the group's bytes, so two lookups that reach the same resource share
    // one icon. Failures are not stored and are tried again on the next call.
    static std::map<const uint8_t*, std::unique_ptr<CursorObject>> shared;
    auto known = shared.find(group.data);
    if (known != shared.end()) return known->second.get();
    std::unique_ptr<CursorObject> icon = IconFromGroup(instance, group);
    if (!icon) return nullptr;
    return shared.emplace(group.data, std::move(icon)).first->second.get();
}
