// Turning the marked tiles into rectangles for a refresh.
#include "page/changed_tiles.h"

#include <algorithm>
#include <bit>

ChangedTiles::ChangedTiles(int32_t width, int32_t height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_wordsPerRow((((m_width + (1 << kColumnShift) - 1) >> kColumnShift) + 63) / 64),
      m_marks(static_cast<size_t>(m_wordsPerRow) * ((m_height + (1 << kRowShift) - 1) >> kRowShift), 0) {}

const std::vector<RECT>& ChangedTiles::Take() {
    m_rects.clear();
    const size_t rows = m_wordsPerRow == 0 ? 0 : m_marks.size() / m_wordsPerRow;
    for (size_t row = 0; row < rows; ++row) {
        uint64_t* words = &m_marks[row * m_wordsPerRow];
        const LONG top = static_cast<LONG>(row) << kRowShift;
        const LONG bottom = std::min(top + (1 << kRowShift), m_height);
        // Runs begin at a marked tile whose left neighbour is unmarked and end
        // at one whose right neighbour is; a run may cross words.
        int32_t runStart = 0;
        uint64_t carry = 0;  // the top bit of the word before
        for (int32_t k = 0; k < m_wordsPerRow; ++k) {
            const uint64_t bits = words[k];
            if (!bits) {
                carry = 0;
                continue;
            }
            const uint64_t next = k + 1 < m_wordsPerRow ? words[k + 1] & 1 : 0;
            uint64_t starts = bits & ~((bits << 1) | carry);
            uint64_t ends = bits & ~((bits >> 1) | (next << 63));
            carry = bits >> 63;
            words[k] = 0;
            while (starts | ends) {
                const int start = starts ? std::countr_zero(starts) : 64;
                const int end = ends ? std::countr_zero(ends) : 64;
                if (start <= end) {
                    runStart = k * 64 + start;
                    starts &= starts - 1;
                } else {
                    const int32_t runEnd = k * 64 + end + 1;
                    m_rects.push_back(RECT{runStart << kColumnShift, top,
                                           std::min(runEnd << kColumnShift, m_width), bottom});
                    ends &= ends - 1;
                }
            }
        }
    }
    return m_rects;
}
