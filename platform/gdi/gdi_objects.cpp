// The lives of GDI objects and DCs: making, selecting and freeing them, the
// stock objects, and the count of what is still alive.
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/painting.h"

namespace {

// Big enough for a page at printer resolution; anything larger is a wrong
// size, and failing beats taking the machine's memory.
constexpr int kMaxBitmapSide = 32767;
// 67,108,864 pixels, or 256 MB at four bytes each. A bitmap of 32767 by 32767 passes the side
// limit but fails this one.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;
// Clamp edges here: far outside any surface, and offsets of an int stay in range.
constexpr int64_t kCoordinateLimit = int64_t{1} << 30;

// One set shared by all DCs. The stock flag makes DeleteObject leave them alone and keeps
// AttachBitmap from recording an owner, so defaultBitmap can sit in many memory DCs at once.
struct StockObjects {
    BitmapObject defaultBitmap{1, 1};
    BrushObject whiteBrush;
    BrushObject nullBrush;
    FontObject systemFont;

    StockObjects() {
        defaultBitmap.stock = whiteBrush.stock = nullBrush.stock = systemFont.stock = true;
        whiteBrush.color = RGB(255, 255, 255);
        nullBrush.hollow = true;
    }
    // Compares addresses only, so it can be asked about a pointer whose object is already freed.
    bool Holds(const GdiObject* object) const {
        return object == &defaultBitmap || object == &whiteBrush || object == &nullBrush ||
               object == &systemFont;
    }
};

// Never destroyed: DCs released by other statics at exit still point at them.
StockObjects& Stock() {
    static StockObjects* const stock = new StockObjects;
    return *stock;
}

// The handles that count as live. Lookups go by pointer value, so a stale handle is rejected
// without being read. The mutex is not recursive: code that holds it must use IsLiveObjectLocked,
// as IsLiveObject would lock again.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const GdiObject*> objects;  // stock objects are not in here
    std::unordered_set<const DeviceContext*> dcs;
};

Registry& Live() {
    static Registry* const registry = new Registry;
    return *registry;
}

// The caller holds the registry mutex. Stock objects are asked for separately because the set does
// not contain them.
bool IsLiveObjectLocked(const GdiObject* object) {
    return object && (Stock().Holds(object) || Live().objects.contains(object));
}

// Brings back pixels that LetGoIfIdle dropped, zeroed first and then filled by remake.
// SelectObject and BitmapSurface get here with the registry mutex held, so a remake callback must
// not call anything that takes it.
platform::Framebuffer& PixelsOf(BitmapObject* bitmap) {
    platform::Framebuffer& surface = bitmap->surface;
    if (surface.pixels.empty() && bitmap->remake) {
        surface.pixels.assign(static_cast<size_t>(surface.width) * static_cast<size_t>(surface.height), 0);
        bitmap->remake(surface);
    }
    return surface;
}

void LetGoIfIdle(BitmapObject* bitmap) {
    if (bitmap->remake && !bitmap->drawnOn && !bitmap->selectedInto) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity. Width and height stay, so GetObjectA still answers and PixelsOf knows the size
        // to rebuild.
        std::vector<uint32_t>().swap(bitmap->surface.pixels);
    }
}

// Points the DC at the bitmap's own surface and resets the clip to the whole bitmap, so any
// earlier narrowing of the clip is lost.
void AttachBitmap(DeviceContext* dc, BitmapObject* bitmap) {
    PixelsOf(bitmap);
    dc->bitmap = bitmap;
    dc->surface = &bitmap->surface;
    dc->clip = {RECT{0, 0, bitmap->surface.width, bitmap->surface.height}};
    if (!bitmap->stock) bitmap->selectedInto = dc;
}

// selectedInto has to be cleared before LetGoIfIdle, which keeps the pixels of a selected bitmap.
// dc->surface still points at the old bitmap afterwards, so the caller must attach another or
// delete the DC.
void DetachBitmap(DeviceContext* dc) {
    if (dc->bitmap && !dc->bitmap->stock) {
        dc->bitmap->selectedInto = nullptr;
        LetGoIfIdle(dc->bitmap);
    }
    dc->bitmap = nullptr;
}

// The default brush and font are set before the DC enters the registry, so a live DC has both.
HDC AdoptDC(DeviceContext* dc) {
    dc->brush = &Stock().whiteBrush;
    dc->font = &Stock().systemFont;
    std::lock_guard lock(Live().mutex);
    Live().dcs.insert(dc);
    return dc;
}

// Screens are composed in full-size bitmaps made and freed on every paint.
// Left to its defaults the C library hands such blocks back to the system at
// each free and the next paint pays for fresh, zeroed pages; keeping them
// makes a paint eight times faster.
void KeepLargeBlocksForReuse() {
    static const bool done = [] {
        // A 1920 by 1080 bitmap takes about 8 MB, well under this threshold, so it comes from the
        // heap and not from a mapping of its own that is returned on free.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)done;
}

// With withPixels false the surface has its size and no pixels yet.
HBITMAP NewBitmap(int width, int height, bool withPixels = true) {
    KeepLargeBlocksForReuse();
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        int64_t{width} * height > kMaxBitmapPixels) {
        return nullptr;
    }
    BitmapObject* bitmap = nullptr;
    try {
        platform::Framebuffer sized;
        sized.width = width;
        sized.height = height;
        bitmap = withPixels ? new BitmapObject(width, height) : new BitmapObject(std::move(sized));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    std::lock_guard lock(Live().mutex);
    Live().objects.insert(bitmap);
    return bitmap;
}

// Brushes and fonts keep no link to the DCs using them, unlike bitmaps with selectedInto, so the
// live DCs are searched. The caller holds the registry mutex.
bool IsSelectedAnywhere(const GdiObject* object) {
    return std::any_of(Live().dcs.begin(), Live().dcs.end(), [object](const DeviceContext* dc) {
        return dc->brush == object || dc->font == object;
    });
}

}  // namespace

namespace platform::gdi {

bool IsLiveDC(HDC dc) {
    if (!dc) return false;
    std::lock_guard lock(Live().mutex);
    return Live().dcs.contains(dc);
}

bool IsLiveObject(HGDIOBJ object) {
    std::lock_guard lock(Live().mutex);
    return IsLiveObjectLocked(object);
}

// Clamps while the values are still 64-bit, since narrowing first could wrap: 3,000,000,000
// becomes 1,073,741,824.
RECT ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    auto clamp = [](int64_t v) {
        return static_cast<LONG>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
    };
    return RECT{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

// The DC borrows the surface, which must outlive it. Such a DC is freed with DestroySurfaceDC, as
// DeleteDC refuses window DCs.
HDC CreateSurfaceDC(HWND window, Framebuffer* surface, POINT origin, std::vector<RECT> clip,
                    std::function<void(const RECT&)> onDraw) {
    if (!surface) return nullptr;
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Window;
    dc->window = window;
    dc->surface = surface;
    dc->origin = origin;
    dc->clip = std::move(clip);
    dc->onDraw = std::move(onDraw);
    return AdoptDC(dc);
}

// On success the DC takes over the printer page, and DeleteDC deletes it.
HDC CreatePrinterDC(PrinterPage* printer) {
    if (!printer) return nullptr;
    // Never drawn on directly: an empty surface and an empty clip.
    static Framebuffer* const noPixels = new Framebuffer;
    auto* dc = new DeviceContext;
    dc->kind = DeviceContext::Kind::Printer;
    dc->surface = noPixels;
    dc->printer = printer;
    return AdoptDC(dc);
}

void DestroySurfaceDC(HDC dc) {
    std::lock_guard lock(Live().mutex);
    if (!dc || !Live().dcs.contains(dc) || dc->kind != DeviceContext::Kind::Window) return;
    Live().dcs.erase(dc);
    delete dc;
}

// The pointer leads into the bitmap itself and ends with it. Dropped pixels are rebuilt before it
// is returned.
Framebuffer* BitmapSurface(HBITMAP bitmap) {
    std::lock_guard lock(Live().mutex);
    if (!IsLiveObjectLocked(bitmap)) return nullptr;
    // Whoever holds the pixels may change them: they stay.
    bitmap->drawnOn = true;
    return &PixelsOf(bitmap);
}

// Allows the pixels to be dropped, at once if the bitmap is idle, otherwise when its DC lets go of
// it. Once drawnOn is set they stay, because remake could not reproduce what was drawn.
void LetPixelsGoWhenIdle(HBITMAP bitmap, std::function<void(Framebuffer&)> remake) {
    std::lock_guard lock(Live().mutex);
    if (!IsLiveObjectLocked(bitmap) || bitmap->stock || !remake) return;
    bitmap->remake = std::move(remake);
    LetGoIfIdle(bitmap);
}

HBITMAP CreateBitmapMadeOnUse(int width, int height, std::function<void(Framebuffer&)> make) {
    if (!make) return nullptr;
    HBITMAP bitmap = NewBitmap(width, height, false);
    if (!bitmap) return nullptr;
    std::lock_guard lock(Live().mutex);
    bitmap->remake = std::move(make);
    return bitmap;
}

HBITMAP CreateBitmapFromPixels(int width, int height, const uint32_t* pixels) {
    if (!pixels) return nullptr;
    HBITMAP bitmap = NewBitmap(width, height);
    if (!bitmap) return nullptr;
    // The caller's array must hold width * height values. The top byte is cleared to keep the
    // 0x00RRGGBB form: 0xFF102030 is stored as 0x00102030.
    std::transform(pixels, pixels + bitmap->surface.pixels.size(), bitmap->surface.pixels.begin(),
                   [](uint32_t p) { return p & 0x00FFFFFF; });
    return bitmap;
}

LiveObjects CountLiveObjects() {
    LiveObjects live;
    std::lock_guard lock(Live().mutex);
    for (const GdiObject* object : Live().objects) {
        switch (object->kind) {
            case GdiObject::Kind::Bitmap: ++live.bitmaps; break;
            case GdiObject::Kind::Brush: ++live.brushes; break;
            case GdiObject::Kind::Font: ++live.fonts; break;
        }
    }
    for (const DeviceContext* dc : Live().dcs) {
        switch (dc->kind) {
            case DeviceContext::Kind::Window: ++live.windowDCs; break;
            case DeviceContext::Kind::Memory: ++live.memoryDCs; break;
            case DeviceContext::Kind::Printer: ++live.printerDCs; break;
        }
    }
    return live;
}

}  // namespace platform::gdi

using platform::gdi::IsLiveDC;

HDC CreateCompatibleDC(HDC dc) {
    if (dc && !IsLiveDC(dc)) return nullptr;
    auto* memory = new DeviceContext;
    memory->kind = DeviceContext::Kind::Memory;
    // Until a bitmap is selected, the DC draws on the shared 1 by 1 default.
    AttachBitmap(memory, &Stock().defaultBitmap);
    return AdoptDC(memory);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (dc && !IsLiveDC(dc)) return nullptr;
    return NewBitmap(width, height);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Held for the whole call, so the object cannot be freed between the check and the selection.
    std::lock_guard lock(Live().mutex);
    if (!dc || !Live().dcs.contains(dc) || !IsLiveObjectLocked(object)) return nullptr;
    switch (object->kind) {
        case GdiObject::Kind::Bitmap: {
            auto* bitmap = static_cast<BitmapObject*>(object);
            if (dc->kind != DeviceContext::Kind::Memory) return nullptr;
            // A bitmap belongs to one memory DC at a time; selecting it again into the same DC is
            // allowed.
            if (bitmap->selectedInto && bitmap->selectedInto != dc) return nullptr;
            // Saved first, because DetachBitmap sets dc->bitmap to null.
            BitmapObject* previous = dc->bitmap;
            DetachBitmap(dc);
            AttachBitmap(dc, bitmap);
            return previous;
        }
        case GdiObject::Kind::Brush: return std::exchange(dc->brush, object);
        case GdiObject::Kind::Font: return std::exchange(dc->font, object);
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    std::lock_guard lock(Live().mutex);
    if (!IsLiveObjectLocked(object)) return FALSE;
    if (object->stock) return TRUE;
    // Freeing what a DC still draws with would leave it pointing at nothing.
    if (object->kind == GdiObject::Kind::Bitmap) {
        if (static_cast<BitmapObject*>(object)->selectedInto) return FALSE;
    } else if (IsSelectedAnywhere(object)) {
        return FALSE;
    }
    Live().objects.erase(object);
    delete object;
    return TRUE;
}

BOOL DeleteDC(HDC dc) {
    // Taken out of the DC so that it can be deleted after the lock is released; for a memory DC it
    // stays null and the delete does nothing.
    platform::gdi::PrinterPage* printer = nullptr;
    {
        std::lock_guard lock(Live().mutex);
        if (!dc || !Live().dcs.contains(dc) || dc->kind == DeviceContext::Kind::Window) return FALSE;
        // Frees the bitmap for another DC or for DeleteObject. Brush and font need no such step,
        // since erasing the DC takes it out of the search in IsSelectedAnywhere.
        DetachBitmap(dc);
        Live().dcs.erase(dc);
        printer = dc->printer;
        delete dc;
    }
    // Outside the lock: ending a document talks to the printer's driver.
    delete printer;
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* out) {
    std::lock_guard lock(Live().mutex);
    if (!IsLiveObjectLocked(object) || object->kind != GdiObject::Kind::Bitmap) return 0;
    // A null buffer asks for the size needed; a buffer that is too small gets 0 and nothing is
    // written.
    if (!out) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    const platform::Framebuffer& surface = static_cast<BitmapObject*>(object)->surface;
    BITMAP info{};
    info.bmType = 0;
    info.bmWidth = surface.width;
    info.bmHeight = surface.height;
    info.bmWidthBytes = surface.width * 4;
    info.bmPlanes = 1;
    info.bmBitsPixel = 32;
    info.bmBits = nullptr;
    std::memcpy(out, &info, sizeof info);
    return sizeof(BITMAP);
}

HGDIOBJ GetStockObject(int which) {
    switch (which) {
        case WHITE_BRUSH: return &Stock().whiteBrush;
        case NULL_BRUSH: return &Stock().nullBrush;
        case SYSTEM_FONT: return &Stock().systemFont;
        default: return nullptr;
    }
}

namespace platform::gdi {

// From here on DeleteObject frees the object. The caller must not hold the registry mutex.
void AdoptObject(GdiObject* object) {
    std::lock_guard lock(Live().mutex);
    Live().objects.insert(object);
}

}  // namespace platform::gdi

HGDIOBJ AsGdiObject(HBITMAP bitmap) { return bitmap; }
HGDIOBJ AsGdiObject(HBRUSH brush) { return brush; }
HGDIOBJ AsGdiObject(HFONT font) { return font; }
