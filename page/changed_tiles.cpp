// Turning the marked tiles into rectangles for a refresh.
#include "page/changed_tiles.h"

#include <algorithm>
#include <cstring>

ChangedTiles::ChangedTiles(int32_t width, int32_t height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_columns((m_width + (1 << kShift) - 1) >> kShift),
      m_changed(static_cast<size_t>(m_columns) * ((m_height + (1 << kShift) - 1) >> kShift), 0) {}

const std::vector<RECT>& ChangedTiles::Take() {
    m_rects.clear();
    const int32_t rows = m_columns == 0 ? 0 : static_cast<int32_t>(m_changed.size()) / m_columns;
    for (int32_t row = 0; row < rows; ++row) {
        uint8_t* tiles = &m_changed[static_cast<size_t>(row) * m_columns];
        for (int32_t column = 0; column < m_columns;) {
            const void* marked = std::memchr(tiles + column, 1, static_cast<size_t>(m_columns - column));
            if (!marked) break;
            column = static_cast<int32_t>(static_cast<const uint8_t*>(marked) - tiles);
            const int32_t first = column;
            while (column < m_columns && tiles[column]) tiles[column++] = 0;
            m_rects.push_back(RECT{first << kShift, row << kShift, std::min(column << kShift, m_width),
                                   std::min((row + 1) << kShift, m_height)});
        }
    }
    return m_rects;
}
