// What Ctrl+Z takes back and Ctrl+Y puts back: the fills and Clears of each
// page in this run, kept as run-length encoded differences and bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "page/load_pages.h"
#include "page/page_counter.h"

class PageChanges {
public:
    static constexpr size_t kMostSteps = 20;
    // Per page; the largest step there can be (every pixel changed, each to
    // something else) is about 2 MiB, so it still fits.
    static constexpr size_t kMostBytes = 4 * 1024 * 1024;

    // Around a fill or a Clear of page `pageNumber`; the change between the
    // two becomes one step. A step that changed nothing is not kept.
    void Begin(const LoadPages& page, int pageNumber);
    void End(const LoadPages& page, int pageNumber);

    // The page as it was before its latest step, or again after it. False,
    // changing nothing, when there is no step to go to, or when the page is
    // no longer what its steps lead to (then they are forgotten).
    bool Undo(LoadPages& page, int pageNumber);
    bool Redo(LoadPages& page, int pageNumber);

    size_t StepsToUndo(int pageNumber) const;
    size_t StepsToRedo(int pageNumber) const;
    // What the steps of every page take.
    size_t Bytes() const;
    void Forget();

private:
    struct Step {
        std::vector<uint8_t> runs;
        uint16_t blankBefore = 0;
        uint16_t blankAfter = 0;
    };
    struct History {
        std::vector<Step> done;
        std::vector<Step> undone;
        size_t bytes = 0;
        uint64_t state = 0;  // what the page holds after the latest step
    };

    bool Known(int pageNumber) const { return pageNumber >= 0 && pageNumber < kPageCount; }
    void Clear(History& history);
    bool Apply(LoadPages& page, History& history, const Step& step, bool forward);
    // One step from done to undone (back) or from undone to done (forward).
    bool Move(LoadPages& page, int pageNumber, bool forward);

    History m_pages[kPageCount];
    std::vector<BYTE> m_before;
    uint16_t m_blankBefore = 0;
    int m_depth = 0;
    int m_beganOn = -1;
};

// The one history of this run.
PageChanges& ThePageChanges();

// Records one fill or Clear of the current page while it lives; nested
// ones belong to the outer change.
class RecordedPageChange {
public:
    RecordedPageChange();
    ~RecordedPageChange();
    RecordedPageChange(const RecordedPageChange&) = delete;
    RecordedPageChange& operator=(const RecordedPageChange&) = delete;
};
