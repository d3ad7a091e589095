// Writing a track's events: sorted by time, deltas as variable-length
// numbers, running status for channel messages.
#include "resources/music/track_events.h"

#include <algorithm>
#include <cstdlib>

namespace music {

namespace {

enum Order { kMeta = 0, kNoteEnd = 1, kControl = 2, kNoteStart = 3 };

uint8_t Byte(int value) {
    if (value < 0 || value > 0x7F) std::abort();  // a mistake in the score
    return static_cast<uint8_t>(value);
}

uint8_t Status(int kind, int channel) { return static_cast<uint8_t>(kind | (channel & 0x0F)); }

}  // namespace

void TrackEvents::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    m_events.push_back({tick, kNoteStart, {Status(0x90, channel), Byte(key), Byte(velocity)}});
    // A note-on of velocity 0 ends it and keeps the running status.
    m_events.push_back({tick + length, kNoteEnd, {Status(0x90, channel), Byte(key), 0}});
}

void TrackEvents::Control(uint32_t tick, int channel, int controller, int value) {
    m_events.push_back({tick, kControl, {Status(0xB0, channel), Byte(controller), Byte(value)}});
}

void TrackEvents::Program(uint32_t tick, int channel, int program) {
    m_events.push_back({tick, kControl, {Status(0xC0, channel), Byte(program)}});
}

void TrackEvents::Meta(uint32_t tick, uint8_t type, const smf::Bytes& data) {
    smf::Bytes bytes{0xFF, type};
    smf::AppendVariableLength(bytes, static_cast<uint32_t>(data.size()));
    smf::Append(bytes, data);
    m_events.push_back({tick, kMeta, bytes});
}

void TrackEvents::Text(uint32_t tick, uint8_t type, const std::string& text) {
    Meta(tick, type, smf::Bytes(text.begin(), text.end()));
}

smf::Bytes TrackEvents::Bytes(uint32_t endTick) const {
    std::vector<Event> events = m_events;
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    smf::Bytes bytes;
    uint32_t now = 0;
    uint8_t runningStatus = 0;
    for (const Event& event : events) {
        if (event.tick > endTick) std::abort();  // a note rings past the end of the song
        smf::AppendVariableLength(bytes, event.tick - now);
        now = event.tick;
        const uint8_t status = event.bytes[0];
        if (status == 0xFF) {
            runningStatus = 0;  // meta events cancel running status
            smf::Append(bytes, event.bytes);
        } else {
            const bool sameStatus = status == runningStatus;
            bytes.insert(bytes.end(), event.bytes.begin() + (sameStatus ? 1 : 0), event.bytes.end());
            runningStatus = status;
        }
    }
    smf::AppendVariableLength(bytes, endTick - now);
    smf::Append(bytes, {0xFF, 0x2F, 0x00});
    return bytes;
}

}  // namespace music
