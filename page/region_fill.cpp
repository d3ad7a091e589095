// The region fill: a breadth-first wave from the pressed point, painted as
// points are queued and shown a batch at a time, at most once per tick.
#include "page/load_pages.h"

#include "audio/no_repeat_picker.h"
#include "audio/sound_bank.h"
#include "diag/log.h"
#include "page/changed_tiles.h"
#include "page/modal_work.h"
#include "page/point_queue.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr int32_t kBatchLimit = 2500;  // a refresh after every 2,501 points
constexpr uint32_t kLoopDelayMs = 450;

}  // namespace

int32_t LoadPages::IsPointOnDIBFillLocation(int32_t x, int32_t y, int32_t colour) {
    const int32_t w = m_bmp.bmiHeader.biWidth;
    const int32_t h = m_bmp.bmiHeader.biHeight;
    bool may = x >= 0 && y >= 0 && x < w && y < h && m_lpDib;
    if (may) {
        const BYTE pixel = m_lpDib[static_cast<size_t>(w) * (h - 1 - y) + x];
        may = pixel != 0 && pixel != colour;
    }
    if (!may) LogMessage("LoadPages::IsPointOnDIBFillLocation NOT x %i y %i", x, y);
    return may ? 1 : 0;
}

void LoadPages::FillDIBLocation(HWND window, ModalWork& work, int32_t x, int32_t y, int32_t colour) {
    const int32_t w = m_bmp.bmiHeader.biWidth;
    const int32_t h = m_bmp.bmiHeader.biHeight;
    PlayOnce(noRepeatPicker.Pick(SOUND_FILL_FIRST, SOUND_FILL_LAST));

    bool loopStarted = false;
    const uint32_t t0 = GetTickCount();
    uint32_t lastFrame = t0;
    const uint32_t loopTime = t0 + kLoopDelayMs;
    int32_t batch = 0;

    PointQueue queue(x, y);
    ChangedTiles changed(w, h);
    const BYTE paint = static_cast<BYTE>(colour);
    BYTE* const pixels = m_lpDib.get();
    // Paints and queues a neighbour that belongs to the region; false when
    // the queue could not grow.
    auto reach = [&](int32_t nx, int32_t ny, BYTE& pixel) __attribute__((always_inline)) {
        if (pixel == 0 || pixel == paint) return true;
        if (!queue.Push(nx, ny)) return false;
        pixel = paint;
        changed.Mark(nx, ny);
        return true;
    };
    // When the queue cannot grow the wave stops where it is: what was painted
    // stays painted and is shown, and the window comes back as usual.
    bool outOfMemory = false;
    while (!queue.Empty()) {
        const int32_t px = queue.FrontX();
        const int32_t py = queue.FrontY();
        // Rows are stored bottom first: the row above lies after this one.
        BYTE* at = pixels + static_cast<size_t>(w) * (h - 1 - py) + px;
        if (!((py == 0 || reach(px, py - 1, at[w])) && (py + 1 == h || reach(px, py + 1, at[-w])) &&
              (px == 0 || reach(px - 1, py, at[-1])) && (px + 1 == w || reach(px + 1, py, at[1])))) {
            outOfMemory = true;
            break;
        }
        queue.Pop();

        if (++batch > kBatchLimit) {
            batch = 0;
            lastFrame = WaitForNextTick(lastFrame);
            if (!loopStarted && lastFrame > loopTime) {
                PlayLooped(SOUND_FILL_LOOP);
                loopStarted = true;
            }
            RedrawPicDibParts(window, changed.Take());
            // A waiting message for each point taken, looked for once a
            // batch: a look costs as much as hundreds of points, and the
            // wave spends its time waiting for the tick anyway.
            work.PumpWaitingMessages(kBatchLimit + 1);
        }
    }
    work.PumpWaitingMessages(batch);
    if (outOfMemory) LogMessage("LoadPages::FillDIBLocation out of memory");
    // The last batch: the screen shows all the rest already.
    RedrawPicDibParts(window, changed.Take());
    if (loopStarted) StopSounds();
}
