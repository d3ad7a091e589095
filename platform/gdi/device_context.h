// What a device context is inside the platform: a painter with a target
// surface, an origin and a clip. Only platform code includes this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/framebuffer.h"
#include "platform/win/types.h"

namespace platform::gdi {

// What a printer DC draws on, given by printing: the DC owns it, and deleting
// it ends whatever the printer was doing.
class PrinterPage {
public:
    virtual ~PrinterPage() = default;
    // `pixels` fill `target` (printer pixels) on the open page. The lines
    // placed, or 0 or GDI_ERROR with the last error set.
    virtual int PlaceImage(const RECT& target, Framebuffer pixels) = 0;
};

}  // namespace platform::gdi

struct GdiObject {
    enum class Kind { Bitmap, Brush, Font };
    explicit GdiObject(Kind k) : kind(k) {}
    virtual ~GdiObject() = default;
    Kind kind;
    bool stock = false;  // stock objects are never freed and not counted
};

struct BitmapObject : GdiObject {
    BitmapObject(int w, int h) : GdiObject(Kind::Bitmap), surface(w, h) {}
    explicit BitmapObject(platform::Framebuffer empty) : GdiObject(Kind::Bitmap), surface(std::move(empty)) {}
    platform::Framebuffer surface;  // its pixels empty while let go
    DeviceContext* selectedInto = nullptr;
    // A bitmap that can make its pixels again, one loaded from a compact
    // resource, holds them only while it is selected, until it is drawn on.
    std::function<void(platform::Framebuffer&)> remake;
    bool drawnOn = false;
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(Kind::Brush) {}
    COLORREF color = 0;
    bool hollow = false;  // NULL_BRUSH paints nothing
};

// A font as CreateFontA asked for it; the rasterizer finds the face when
// text is drawn. The stock system font has an empty face.
struct FontObject : GdiObject {
    FontObject() : GdiObject(Kind::Font) {}
    std::string face;
    int pixelHeight = 16;  // height of the character cell
    bool bold = false;
};

struct DeviceContext {
    enum class Kind { Window, Memory, Printer };
    Kind kind = Kind::Memory;
    HWND window = nullptr;                  // window DCs: the window drawn on
    platform::Framebuffer* surface = nullptr;  // where pixels go
    POINT origin{0, 0};                     // surface position of logical (0, 0)
    std::vector<RECT> clip;                 // disjoint rectangles, surface coordinates
    BitmapObject* bitmap = nullptr;         // memory DCs: the selected bitmap
    platform::gdi::PrinterPage* printer = nullptr;  // printer DCs: owned
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE
    // Told of every rectangle of the surface that a drawing call changed, so
    // that the screen can present exactly what changed.
    std::function<void(const RECT&)> onDraw;
};

namespace platform::gdi {

// The window system makes its window and paint DCs through these; the DC is
// counted like any other until DestroySurfaceDC.
HDC CreateSurfaceDC(HWND window, Framebuffer* surface, POINT origin, std::vector<RECT> clip,
                    std::function<void(const RECT&)> onDraw);
void DestroySurfaceDC(HDC dc);

// A printer DC draws nothing on pixels of its own: its surface is empty and
// StretchDIBits places images on the printer's page instead. DeleteDC
// deletes `printer`.
HDC CreatePrinterDC(PrinterPage* printer);

// Counts an object that a constructor of the GDI made, so that SelectObject,
// DeleteObject and CountLiveObjects know it.
void AdoptObject(GdiObject* object);

// The pixels of a bitmap, for backends and tests.
Framebuffer* BitmapSurface(HBITMAP bitmap);
// Makes a bitmap of the given pixels (0x00RRGGBB, top row first); used by the
// resource loader.
HBITMAP CreateBitmapFromPixels(int width, int height, const uint32_t* pixels);
// From now on `bitmap` keeps its pixels only while selected into a DC or
// once drawn on; `remake` writes them again into a surface of its size.
void LetPixelsGoWhenIdle(HBITMAP bitmap, std::function<void(Framebuffer&)> remake);
// A bitmap of that size whose pixels `make` writes when it is first used,
// kept as LetPixelsGoWhenIdle keeps them.
HBITMAP CreateBitmapMadeOnUse(int width, int height, std::function<void(Framebuffer&)> make);

// Live objects that the program made and has not freed yet; stock objects do
// not count.
struct LiveObjects {
    int bitmaps = 0;
    int memoryDCs = 0;
    int windowDCs = 0;
    int printerDCs = 0;
    int brushes = 0;
    int fonts = 0;
    int Total() const { return bitmaps + memoryDCs + windowDCs + printerDCs + brushes + fonts; }
};
LiveObjects CountLiveObjects();

}  // namespace platform::gdi
