// GDI: device contexts, 32-bit bitmaps, block transfers and the transfer of
// 8-bit device-independent bitmaps.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD BI_RGB = 0;
constexpr DWORD GDI_ERROR = 0xFFFFFFFF;
constexpr int OBJ_BITMAP = 7;

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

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

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
// Both give CLR_INVALID outside the DC's clip; SetPixel returns the colour set.
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// A new DC starts with WHITE_BRUSH and SYSTEM_FONT selected.
constexpr int WHITE_BRUSH = 0;
constexpr int NULL_BRUSH = 5;
constexpr int SYSTEM_FONT = 13;
HGDIOBJ GetStockObject(int which);
