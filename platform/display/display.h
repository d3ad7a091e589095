// The display mode: the program asks for an exclusive 1024 x 768 x 32 screen
// and gives it back at exit. On this system the screen is shown full-screen
// at the monitor's own resolution, scaled; no real mode switch happens.
#pragma once

#include "platform/win/types.h"

using HRESULT = int32_t;
using ULONG = uint32_t;
constexpr HRESULT DD_OK = 0;
constexpr HRESULT DDERR_GENERIC = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT DDERR_NODIRECTDRAWHW = static_cast<HRESULT>(0x88760255u);
constexpr HRESULT DDERR_UNSUPPORTEDMODE = static_cast<HRESULT>(0x8876024Eu);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x887600E1u);
constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

class IDirectDraw {
public:
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) = 0;
    virtual HRESULT RestoreDisplayMode() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IDirectDraw() = default;
};
using LPDIRECTDRAW = IDirectDraw*;

HRESULT DirectDrawCreate(void* driver, LPDIRECTDRAW* out, void* outer);
