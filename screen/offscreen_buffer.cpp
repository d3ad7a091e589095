// The off-screen buffer that each screen is composed in.
#include "screen/offscreen_buffer.h"

OffscreenBuffer::OffscreenBuffer(HDC target, int32_t width, int32_t height)
    : m_hdcMemory(CreateCompatibleDC(target)),
      m_hbmBuffer(CreateCompatibleBitmap(target, width, height)),
      m_width(width),
      m_height(height) {
    SelectObject(m_hdcMemory, m_hbmBuffer);
}

OffscreenBuffer::~OffscreenBuffer() {
    // The DC goes first: a bitmap still selected into one cannot be deleted.
    DeleteDC(m_hdcMemory);
    DeleteObject(m_hbmBuffer);
}

BOOL OffscreenBuffer::BlitTo(HDC target, int x, int y) const {
    return BitBlt(target, x, y, m_width, m_height, m_hdcMemory, 0, 0, SRCCOPY);
}
