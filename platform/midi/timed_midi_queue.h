// Short messages on their way from the timer thread to the audio thread,
// each stamped with the moment it was sent, so the synthesizer can sound it
// at the same place in its output.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/win/types.h"

namespace platform {

class TimedMidiQueue {
public:
    // Not a short message, which fills 24 bits at most: a device reset in
    // its place in the stream.
    static constexpr DWORD kReset = 0xFF000000;
    static constexpr size_t kCapacity = 4096;

    // False, dropping the message, when the audio thread has fallen so far
    // behind that the queue is full.
    bool Push(DWORD message, uint64_t sentUs);
    void Clear();
    bool Empty();
    // When the oldest message waiting was sent; none waiting: UINT64_MAX.
    uint64_t FirstSentUs();

    // Hands every message sent by dueUs to apply(message), oldest first.
    template <typename Apply>
    void TakeDue(uint64_t dueUs, Apply&& apply) {
        std::lock_guard lock(m_lock);
        while (m_count > 0 && m_entries[m_first].sentUs <= dueUs) {
            apply(m_entries[m_first].message);
            m_first = (m_first + 1) % kCapacity;
            --m_count;
        }
    }

private:
    struct Entry {
        DWORD message;
        uint64_t sentUs;
    };
    std::mutex m_lock;
    std::array<Entry, kCapacity> m_entries{};
    size_t m_first = 0;
    size_t m_count = 0;
};

}  // namespace platform
