// The first-in, first-out queue of page points that the fill and the clear
// spread through: a ring that doubles when full, so a wave over a whole page
// costs a handful of allocations rather than one per point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

class PointQueue {
public:
    // A queue holding the one point (x, y); empty when no room could be had.
    PointQueue(int32_t x, int32_t y) { Push(x, y); }
    PointQueue(const PointQueue&) = delete;
    PointQueue& operator=(const PointQueue&) = delete;

    bool Empty() const { return m_count == 0; }
    // Only on a non-empty queue.
    int32_t FrontX() const { return m_points[m_first].x; }
    int32_t FrontY() const { return m_points[m_first].y; }
    // False, with the queue as it was, when memory for more room ran out.
    bool Push(int32_t x, int32_t y) {
        if (m_count == m_capacity && !Grow()) return false;
        m_points[(m_first + m_count) & (m_capacity - 1)] = Point{x, y};
        ++m_count;
        return true;
    }
    void Pop() {
        m_first = (m_first + 1) & (m_capacity - 1);
        --m_count;
    }

private:
    struct Point {
        int32_t x;
        int32_t y;
    };
    static constexpr size_t kFirstCapacity = 1024;

    // Here rather than out of line: a wave's queue whose address goes nowhere
    // stays in registers while the wave writes page bytes.
    bool Grow() {
        const size_t capacity = m_capacity == 0 ? kFirstCapacity : m_capacity * 2;
        Point* points = new (std::nothrow) Point[capacity];
        if (!points) return false;
        for (size_t i = 0; i < m_count; ++i) points[i] = m_points[(m_first + i) & (m_capacity - 1)];
        m_points.reset(points);
        m_capacity = capacity;
        m_first = 0;
        return true;
    }

    std::unique_ptr<Point[]> m_points;
    size_t m_capacity = 0;  // a power of two
    size_t m_first = 0;
    size_t m_count = 0;
};
