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

int32_t LoadPages::ClearPicDib(HWND window, ModalWork& work) {
    const int32_t w = m_bmp.bmiHeader.biWidth;
    const int32_t h = m_bmp.bmiHeader.biHeight;
    // The start point must lie on the page; a page of another size is left
    // as it is.
    if (!m_lpDib || kStartX >= w || kStartY >= h) return 0;
    const size_t pageSize = static_cast<size_t>(w) * static_cast<size_t>(h);
    bool loopStarted = false;
    m_lpDibMask.reset(new (std::nothrow) BYTE[pageSize]);
    if (!m_lpDibMask) {
        LogMessage("LoadPages::ClearPicDib out of memory");
        return 0;
    }
    std::fill(m_lpDibMask.get(), m_lpDibMask.get() + pageSize, kNotVisited);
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
    BYTE* const pixels = m_lpDib.get();
    BYTE* const mask = m_lpDibMask.get();
    // Marks, clears and queues a neighbour not visited yet; false when the
    // queue could not grow.
    auto reach = [&](int32_t nx, int32_t ny, size_t at) __attribute__((always_inline)) {
        if (mask[at] == kVisited) return true;
        if (!queue.Push(nx, ny)) return false;
        mask[at] = kVisited;
        pixels[at] = pixels[at] == 0 ? 0 : kBlankPaper;
        changed.Mark(nx, ny);
        return true;
    };
    // Without room in the queue the wave stops where it is; what it reached
    // is clear.
    bool outOfMemory = false;
    while (!queue.Empty() && !outOfMemory) {
        while (!queue.Empty() && x + y < bandX + bandY + kBandWidth) {
            x = queue.FrontX();
            y = queue.FrontY();
            // Rows are stored bottom first: the row above lies after this one.
            const size_t at = static_cast<size_t>(w) * (h - 1 - y) + x;
            if (!((y == 0 || reach(x, y - 1, at + w)) && (y + 1 == h || reach(x, y + 1, at - w)) &&
                  (x == 0 || reach(x - 1, y, at - 1)) && (x + 1 == w || reach(x + 1, y, at + 1)))) {
                outOfMemory = true;
                break;
            }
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
        work.PumpOneMessage();
    }
    if (outOfMemory) LogMessage("LoadPages::ClearPicDib out of memory");
    RedrawPicDib(window);
    if (loopStarted) StopSounds();
    return outOfMemory ? 0 : 1;
}
