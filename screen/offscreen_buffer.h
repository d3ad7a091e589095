// A memory DC with a bitmap of its own: a screen is drawn into it and reaches
// its target in one copy.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

class OffscreenBuffer {
public:
    // A width x height bitmap compatible with `target`, selected into a
    // memory DC for the buffer's whole life.
    OffscreenBuffer(HDC target, int32_t width, int32_t height);
    virtual ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    HDC GetMemoryDC() const { return m_hdcMemory; }
    // The whole buffer to (x, y) of `target`.
    BOOL BlitTo(HDC target, int x, int y) const;

private:
    HDC m_hdcMemory;
    HBITMAP m_hbmBuffer;
    int32_t m_width;
    int32_t m_height;
};
