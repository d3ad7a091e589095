// A step is a list of runs over the pixel buffer: pixels to skip, then a run
// of pixels that all went from one index to one other, as
// varint skip, varint length, before, after.
#include "page/page_changes.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Records page changes as run-length encoded differences and plays them back or forward. Begin
// copies the pixels, End compares that copy with the page and appends a step, and Undo and Redo go
// through Move and Apply to write one side of each run. A hash of pixels and blank flag ties the
// steps to the page they fit; when it differs, they are dropped. Begin and End must pair, since
// only the outermost pair records.
void PutVarint(std::vector<uint8_t>& out, size_t value) {
    while (value >= 0x80) {
        // Seven bits go out at a time, lowest first, with the top bit set while more follow: 300
        // becomes 0xAC, 0x02.
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

size_t GetVarint(const uint8_t*& p) {
    size_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t byte = *p++;
        value |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
}

std::vector<uint8_t> Runs(const BYTE* before, const BYTE* after, size_t pixels) {
    std::vector<uint8_t> runs;
    size_t i = 0, last = 0;
    while (i < pixels) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        const BYTE from = before[i], to = after[i];
        const size_t start = i;
        while (i < pixels && before[i] == from && after[i] == to) ++i;
        // The skip counts from the end of the previous run, not from the page start. Before 5 5 5
        // 7 and after 5 9 9 9 give skip 1, length 2, 5 to 9, then skip 0, length 1, 7 to 9.
        PutVarint(runs, start - last);
        PutVarint(runs, i - start);
        runs.push_back(from);
        runs.push_back(to);
        last = i;
    }
    return runs;
}

uint64_t StateOf(const BYTE* pixels, size_t count, uint16_t blank) {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels), count);
    // The flag flips the top bit, so equal pixels with a different blank flag make a different
    // state.
    return std::hash<std::string_view>{}(bytes) ^ (uint64_t{blank} << 63);
}

size_t PixelsOf(const LoadPages& page) {
    if (!page.m_lpDib) return 0;
    return static_cast<size_t>(page.m_bmp.bmiHeader.biWidth) * static_cast<size_t>(page.m_bmp.bmiHeader.biHeight);
}

uint64_t StateOf(const LoadPages& page) { return StateOf(page.m_lpDib.get(), PixelsOf(page), page.IsPageBlank()); }

}  // namespace

void PageChanges::Begin(const LoadPages& page, int pageNumber) {
    // Counted ahead of the checks below, so that End stays paired even when nothing is recorded.
    if (m_depth++ > 0) return;
    m_beganOn = -1;
    const size_t pixels = PixelsOf(page);
    if (!Known(pageNumber) || pixels == 0) return;
    m_before.assign(page.m_lpDib.get(), page.m_lpDib.get() + pixels);
    m_blankBefore = page.IsPageBlank();
    m_beganOn = pageNumber;
}

void PageChanges::End(const LoadPages& page, int pageNumber) {
    if (m_depth == 0 || --m_depth > 0) return;
    // A page turned under the change, or a page of another size, leaves
    // nothing to compare with.
    if (m_beganOn != pageNumber || PixelsOf(page) != m_before.size()) return;
    History& history = m_pages[pageNumber];
    // The steps so far lead to a page that is not this one: a failed save
    // or a changed file in between. They would only spoil it now.
    if (!history.done.empty() && StateOf(m_before.data(), m_before.size(), m_blankBefore) != history.state)
        Clear(history);
    Step step;
    step.runs = Runs(m_before.data(), page.m_lpDib.get(), m_before.size());
    step.blankBefore = m_blankBefore;
    step.blankAfter = page.IsPageBlank();
    if (step.runs.empty() && step.blankBefore == step.blankAfter) return;
    history.undone.clear();
    history.bytes += step.runs.size();
    history.done.push_back(std::move(step));
    while (!history.done.empty() && (history.done.size() > kMostSteps || history.bytes > kMostBytes)) {
        history.bytes -= history.done.front().runs.size();
        history.done.erase(history.done.begin());
    }
    // Taken after the change, for the next End or Apply to check the page against.
    history.state = StateOf(page);
}

bool PageChanges::Apply(LoadPages& page, History& history, const Step& step, bool forward) {
    if (StateOf(page) != history.state) {
        Clear(history);
        return false;
    }
    BYTE* pixels = page.m_lpDib.get();
    const size_t count = PixelsOf(page);
    const uint8_t* p = step.runs.data();
    const uint8_t* end = p + step.runs.size();
    size_t at = 0;
    while (p < end) {
        at += GetVarint(p);
        const size_t length = GetVarint(p);
        const BYTE from = *p++, to = *p++;
        if (at + length > count) break;  // cannot happen for a page of the size it was made on
        // Each run holds both indices, so one walk serves both directions.
        std::fill(pixels + at, pixels + at + length, forward ? to : from);
        at += length;
    }
    page.m_bmfhead.bfReserved1 = forward ? step.blankAfter : step.blankBefore;
    // Hashed only now, as the flag set above is part of the state.
    history.state = StateOf(page);
    return true;
}

bool PageChanges::Move(LoadPages& page, int pageNumber, bool forward) {
    // A step taken back inside an open change would end up in that change's own difference.
    if (!Known(pageNumber) || m_depth > 0 || PixelsOf(page) == 0) return false;
    History& history = m_pages[pageNumber];
    std::vector<Step>& from = forward ? history.undone : history.done;
    // When Apply finds another state it clears both lists, so the step must not be touched after
    // it returns false.
    if (from.empty() || !Apply(page, history, from.back(), forward)) return false;
    std::vector<Step>& to = forward ? history.done : history.undone;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

bool PageChanges::Undo(LoadPages& page, int pageNumber) { return Move(page, pageNumber, false); }

bool PageChanges::Redo(LoadPages& page, int pageNumber) { return Move(page, pageNumber, true); }

size_t PageChanges::StepsToUndo(int pageNumber) const { return Known(pageNumber) ? m_pages[pageNumber].done.size() : 0; }

size_t PageChanges::StepsToRedo(int pageNumber) const {
    return Known(pageNumber) ? m_pages[pageNumber].undone.size() : 0;
}

size_t PageChanges::Bytes() const {
    size_t bytes = m_before.capacity();
    for (const History& history : m_pages) bytes += history.bytes;
    return bytes;
}

void PageChanges::Clear(History& history) {
    history.done.clear();
    history.undone.clear();
    history.bytes = 0;
}

void PageChanges::Forget() {
    for (History& history : m_pages) Clear(history);
    // Assigning an empty vector gives the memory back, where clear() would keep the capacity that
    // Bytes counts.
    m_before = std::vector<BYTE>();
    // An End still to come from an earlier Begin now finds depth 0 and does nothing.
    m_depth = 0;
    m_beganOn = -1;
}

PageChanges& ThePageChanges() {
    static PageChanges changes;
    return changes;
}

RecordedPageChange::RecordedPageChange() {
    ThePageChanges().Begin(GetLoadPages(), GetPageCounter().GetPageNumber());
}

RecordedPageChange::~RecordedPageChange() {
    // The page number is asked for again here, so a page turned meanwhile makes End drop the
    // change.
    ThePageChanges().End(GetLoadPages(), GetPageCounter().GetPageNumber());
}
