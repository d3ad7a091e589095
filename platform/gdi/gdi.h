// GDI: device contexts, 32-bit bitmaps, block transfers and the transfer of
// 8-bit device-independent bitmaps.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win/bitmap_formats.h"
#include "platform/win/types.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD GDI_ERROR = 0xFFFFFFFF;
constexpr int OBJ_BITMAP = 7;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

HDC CreateCompatibleDC(HDC dc);
// Always 32 bits a pixel and black; null for sides <= 0, over 32767 or over
// 64 M pixels in all.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_DEFAULTSIZE = 0x0040;
// A bitmap resource (a 24-bit DIB) as a new 32-bit device-dependent bitmap at
// its own size, which the caller deletes. Only IMAGE_BITMAP from the program's
// module, with cx and cy 0 (or the natural size) and the flags above; null
// otherwise, and for a resource whose bytes are not such a bitmap
// (ERROR_INVALID_DATA).
HBITMAP LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Fails (FALSE) on a null or already freed object and on one still selected
// into a DC; stock objects give TRUE and stay.
BOOL DeleteObject(HGDIOBJ object);
BOOL DeleteDC(HDC dc);
int GetObjectA(HGDIOBJ object, int size, void* out);

// Bitmaps, brushes and fonts are GDI objects; these let the program hand
// them over as they are, without seeing how the objects are kept.
HGDIOBJ AsGdiObject(HBITMAP bitmap);
HGDIOBJ AsGdiObject(HBRUSH brush);
HGDIOBJ AsGdiObject(HFONT font);
inline HGDIOBJ SelectObject(HDC dc, HBITMAP bitmap) { return SelectObject(dc, AsGdiObject(bitmap)); }
inline HGDIOBJ SelectObject(HDC dc, HBRUSH brush) { return SelectObject(dc, AsGdiObject(brush)); }
inline HGDIOBJ SelectObject(HDC dc, HFONT font) { return SelectObject(dc, AsGdiObject(font)); }
inline BOOL DeleteObject(HBITMAP bitmap) { return DeleteObject(AsGdiObject(bitmap)); }
inline BOOL DeleteObject(HBRUSH brush) { return DeleteObject(AsGdiObject(brush)); }
inline BOOL DeleteObject(HFONT font) { return DeleteObject(AsGdiObject(font)); }
inline int GetObjectA(HBITMAP bitmap, int size, void* out) { return GetObjectA(AsGdiObject(bitmap), size, out); }
inline HGDIOBJ SelectObject(HDC dc, std::nullptr_t) { return SelectObject(dc, HGDIOBJ{}); }
inline BOOL DeleteObject(std::nullptr_t) { return DeleteObject(HGDIOBJ{}); }

// Only SRCCOPY; clipped to the destination's clip and the source's surface.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);

// 8-bit bottom-up DIBs with a colour table of biClrUsed entries, 0 meaning
// 256 (DIB_RGB_COLORS), stretched with nearest neighbour, SRCCOPY only. srcY
// is the bottom of the source rectangle, counted from the DIB's bottom row.
// Returns the number of scan lines copied, 0 on failure (last error
// ERROR_INVALID_PARAMETER).
int StretchDIBits(HDC dc, int destX, int destY, int destWidth, int destHeight, int srcX, int srcY,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);

// What a clip is made of after a change.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// Our own addition: narrows the DC's clip to its parts inside any of `rects`
// (logical coordinates, disjoint), as selecting a region of them with
// RGN_AND would. ERROR for a printer DC.
int IntersectClipRects(HDC dc, const RECT* rects, int count);

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// Both give CLR_INVALID outside the DC's clip; SetPixel returns the colour set.
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// A new DC starts with WHITE_BRUSH and SYSTEM_FONT selected.
constexpr int WHITE_BRUSH = 0;
constexpr int NULL_BRUSH = 5;
constexpr int SYSTEM_FONT = 13;
HGDIOBJ GetStockObject(int which);

// Fonts. The height is the cell height in pixels, negative or positive
// alike; weight 0 is the normal weight, FW_BOLD and above bold. The face is
// found by the text rasterizer when text is drawn. Null for a face of
// LF_FACESIZE characters or more, or a height over 1000 pixels.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int LF_FACESIZE = 32;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FF_DONTCARE = 0;
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face);
// The face a font was made with ("" for the system font), for tests and the
// window system; empty for anything that is not a live font.
std::string FontFaceOf(HGDIOBJ font);

// Text in the DC's font, colour and background mode (OPAQUE fills the
// text's cell with the background colour first).
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
