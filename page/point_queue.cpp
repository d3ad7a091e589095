// The point queue's growth: the ring is copied, oldest point first, into one
// twice its size.
#include "page/point_queue.h"

#include <new>

namespace {
constexpr size_t kFirstCapacity = 1024;
}

PointQueue::PointQueue(int32_t x, int32_t y) { Push(x, y); }

bool PointQueue::Grow() {
    const size_t capacity = m_capacity == 0 ? kFirstCapacity : m_capacity * 2;
    std::unique_ptr<Point[]> points(new (std::nothrow) Point[capacity]);
    if (!points) return false;
    for (size_t i = 0; i < m_count; ++i) points[i] = m_points[(m_first + i) & (m_capacity - 1)];
    m_points = std::move(points);
    m_capacity = capacity;
    m_first = 0;
    return true;
}
