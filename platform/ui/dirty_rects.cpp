// Joining drawn rectangles where one bigger present costs less than two.
#include "platform/ui/dirty_rects.h"

#include <limits>

namespace platform::ui {

namespace {

int64_t Area(const RECT& r) { return IsEmpty(r) ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top); }

// What joining a and b adds: the pixels of their union that neither holds,
// counting their overlap, less the present saved.
int64_t JoinCost(const RECT& a, const RECT& b) {
    return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b)) - DirtyRects::kRectCost;
}

}  // namespace

void DirtyRects::Add(const RECT& r) {
    if (IsEmpty(r)) return;
    m_rects.push_back(r);
    JoinFrom(m_rects.size() - 1);
    while (m_rects.size() > kMostRects) JoinCheapestPair();
}

void DirtyRects::JoinFrom(size_t i) {
    for (size_t j = 0; j < m_rects.size();) {
        if (j == i || JoinCost(m_rects[i], m_rects[j]) > 0) {
            ++j;
            continue;
        }
        m_rects[i] = Union(m_rects[i], m_rects[j]);
        m_rects[j] = m_rects.back();
        m_rects.pop_back();
        if (i == m_rects.size()) i = j;
        // The larger rectangle may now pay to join one already passed.
        j = 0;
    }
}

void DirtyRects::JoinCheapestPair() {
    size_t best = 0, other = 1;
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < m_rects.size(); ++a)
        for (size_t b = a + 1; b < m_rects.size(); ++b) {
            const int64_t cost = JoinCost(m_rects[a], m_rects[b]);
            if (cost < cheapest) {
                cheapest = cost;
                best = a;
                other = b;
            }
        }
    m_rects[best] = Union(m_rects[best], m_rects[other]);
    m_rects[other] = m_rects.back();
    m_rects.pop_back();
    JoinFrom(best);  // best < other, so it was not the one moved
}

std::vector<RECT> DirtyRects::Take() {
    std::vector<RECT> taken;
    taken.swap(m_rects);
    return taken;
}

}  // namespace platform::ui
