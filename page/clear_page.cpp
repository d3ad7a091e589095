// The clear: a breadth-first wave over every pixel from the page centre,
// shown in bands six steps wide, one band per tick at most.
#include "page/load_pages.h"

#include <algorithm>
#include <new>

#include "audio/sound_bank.h"
#include "diag/log.h"
#include "page/changed_tiles.h"
#include "page/modal_work.h"
#include "page/point_queue.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr int32_t kStartX = 422;
constexpr int32_t kStartY = 294;
constexpr int32_t kBandWidth = 6;
constexpr uint32_t kLoopDelayMs = 450;
constexpr BYTE kNotVisited = 1;
constexpr BYTE kVisited = 225;
constexpr BYTE kBlankPaper = 225;

}  // namespace

int32_t LoadPages::ClearPicDib(HWND window) {
    const int32_t w = m_bmp.bmiHeader.biWidth;
    const int32_t h = m_bmp.bmiHeader.biHeight;
    // The start point must lie on the page; a page of another size is left
    // as it is.
    if (!m_lpDib || kStartX >= w || kStartY >= h) return 0;
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    bool loopStarted = false;
    m_lpDibMask.reset(new (std::nothrow) BYTE[pixels]);
    if (!m_lpDibMask) {
        LogMessage("LoadPages::ClearPicDib out of memory");
        return 0;
    }
    std::fill(m_lpDibMask.get(), m_lpDibMask.get() + pixels, kNotVisited);
    PlayOnce(SOUND_CLEAR_START);

    const uint32_t t0 = GetTickCount();
    uint32_t lastFrame = t0;
    const uint32_t loopTime = t0 + kLoopDelayMs;
    int32_t x = kStartX;
    int32_t y = kStartY;
    int32_t bandX = x;
    int32_t bandY = y;

    PointQueue queue(x, y);
    ChangedTiles changed(w, h);
    // Without a node the wave stops where it is; what it reached is clear.
    bool outOfMemory = false;
    auto visit = [&](int32_t nx, int32_t ny) {
        const size_t at = static_cast<size_t>(w) * (h - 1 - ny) + nx;
        if (m_lpDibMask[at] == kVisited || outOfMemory) return;
        if (!queue.Push(nx, ny)) {
            outOfMemory = true;
            return;
        }
        m_lpDibMask[at] = kVisited;
        if (m_lpDib[at] != 0) m_lpDib[at] = kBlankPaper;
        changed.Mark(nx, ny);
    };
    while (!queue.Empty() && !outOfMemory) {
        while (!queue.Empty() && !outOfMemory && x + y < bandX + bandY + kBandWidth) {
            x = queue.FrontX();
            y = queue.FrontY();
            if (y - 1 >= 0) visit(x, y - 1);
            if (y + 1 < h) visit(x, y + 1);
            if (x - 1 >= 0) visit(x - 1, y);
            if (x + 1 < w) visit(x + 1, y);
            queue.Pop();
        }
        bandX = x;
        bandY = y;
        lastFrame = WaitForNextTick(lastFrame);
        if (!loopStarted && lastFrame > loopTime) {
            PlayLooped(SOUND_CLEAR_LOOP);
            loopStarted = true;
        }
        RedrawPicDibParts(window, changed.Take());
        PumpOneMessage();
    }
    if (outOfMemory) LogMessage("LoadPages::ClearPicDib out of memory");
    RedrawPicDib(window);
    if (loopStarted) StopSounds();
    return outOfMemory ? 0 : 1;
}
