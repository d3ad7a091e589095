// The point queue: a singly linked list with a node from the allocator per point.
#include "page/point_queue.h"

#include <new>

PointQueue::PointQueue(int32_t x, int32_t y) { Push(x, y); }

PointQueue::~PointQueue() {
    while (!Empty()) Pop();
}

bool PointQueue::Push(int32_t x, int32_t y) {
    Node* node = new (std::nothrow) Node{nullptr, x, y};
    if (!node) return false;
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    return true;
}

void PointQueue::Pop() {
    Node* node = m_head;
    m_head = node->next;
    if (!m_head) m_tail = nullptr;
    delete node;
}
