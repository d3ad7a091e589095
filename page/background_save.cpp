// One writer thread with a single waiting slot: fills that follow each other
// faster than the disk only ever queue the newest page.
#include "page/background_save.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/shown_file.h"

namespace {

struct PageCopy {
    int pageNumber;
    BITMAPFILEHEADER header;
    MYBITMAPINFO info;
    std::unique_ptr<BYTE[]> pixels;
};

class Writer {
public:
    void Hand(PageCopy&& copy) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_started) {
            // Never joined: the writer outlives every run of the program in
            // the process, and it is idle whenever a run ends.
            std::thread([this] { Run(); }).detach();
            m_started = true;
        }
        m_waiting = std::move(copy);
        m_changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_waiting.has_value(); });
            PageCopy copy = std::move(*m_waiting);
            m_waiting.reset();
            m_writing = true;
            lock.unlock();
            const char* failedStep = "";
            // A failure is told by the next save on the UI thread, which
            // tries the same file again.
            const char* path = pageFileNames[copy.pageNumber];
            // The page stays on screen, so its new file must keep others'
            // page commands away as the old one did.
            if (WritePageFile(path, copy.header, copy.info, copy.pixels.get(), failedStep))
                platform::MarkFileShown(path);
            lock.lock();
            m_writing = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<PageCopy> m_waiting;
    bool m_writing = false;
    bool m_started = false;
};

// Made once and never destroyed, as its thread never ends.
Writer& TheWriter() {
    static Writer* writer = new Writer;
    return *writer;
}

}  // namespace

bool SaveSetPageInBackground(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return false;
    const LoadPages& page = GetLoadPages();
    if (!page.m_lpDib) return false;
    std::unique_ptr<BYTE[]> pixels(new (std::nothrow) BYTE[kPagePixels]);
    if (!pixels) return false;
    std::copy_n(page.m_lpDib.get(), kPagePixels, pixels.get());
    TheWriter().Hand(PageCopy{pageNumber, page.m_bmfhead, page.m_bmp, std::move(pixels)});
    return true;
}

void WaitForBackgroundSaves() { TheWriter().WaitUntilIdle(); }
