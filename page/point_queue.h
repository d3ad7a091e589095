// The first-in, first-out queue of page points that the fill and the clear
// spread through: one node per point.
#pragma once

#include <cstdint>

class PointQueue {
public:
    // A queue holding the one point (x, y); empty when that node could not
    // be had.
    PointQueue(int32_t x, int32_t y);
    ~PointQueue();
    PointQueue(const PointQueue&) = delete;
    PointQueue& operator=(const PointQueue&) = delete;

    bool Empty() const { return m_head == nullptr; }
    // Only on a non-empty queue.
    int32_t FrontX() const { return m_head->x; }
    int32_t FrontY() const { return m_head->y; }
    // False, with the queue as it was, when memory for the node ran out.
    bool Push(int32_t x, int32_t y);
    void Pop();

private:
    struct Node {
        Node* next;
        int32_t x;
        int32_t y;
    };
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
};
