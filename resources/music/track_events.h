// One track of the song as timed events, written out as a track chunk's
// event data in time order with running status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/music/smf_bytes.h"

namespace music {

class TrackEvents {
public:
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    void Control(uint32_t tick, int channel, int controller, int value);
    void Program(uint32_t tick, int channel, int program);
    void Meta(uint32_t tick, uint8_t type, const smf::Bytes& data);
    void Text(uint32_t tick, uint8_t type, const std::string& text);

    // The events in time order, every note's end before a note that starts
    // at the same tick, then the end of track at endTick.
    smf::Bytes Bytes(uint32_t endTick) const;

private:
    struct Event {
        uint32_t tick;
        int order;  // within one tick: meta, note ends, controls, note starts
        smf::Bytes bytes;
    };
    std::vector<Event> m_events;
};

}  // namespace music
