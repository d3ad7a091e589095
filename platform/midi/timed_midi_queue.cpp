// The queue of stamped short messages between the timer thread and the
// audio thread.
#include "platform/midi/timed_midi_queue.h"

namespace platform {

bool TimedMidiQueue::Push(DWORD message, uint64_t sentUs) {
    std::lock_guard lock(m_lock);
    if (m_count == kCapacity) return false;
    m_entries[(m_first + m_count) % kCapacity] = Entry{message, sentUs};
    ++m_count;
    return true;
}

bool TimedMidiQueue::Empty() {
    std::lock_guard lock(m_lock);
    return m_count == 0;
}

uint64_t TimedMidiQueue::FirstSentUs() {
    std::lock_guard lock(m_lock);
    return m_count == 0 ? UINT64_MAX : m_entries[m_first].sentUs;
}

void TimedMidiQueue::Clear() {
    std::lock_guard lock(m_lock);
    m_first = 0;
    m_count = 0;
}

}  // namespace platform
