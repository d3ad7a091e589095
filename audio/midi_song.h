// A Standard MIDI File held in memory: the song and its tracks, as the reader
// fills them and playback walks them.
#pragma once

#include <cstdint>
#include <memory>

struct MidiTrack {
    uint32_t length = 0;              // bytes of event data
    std::unique_ptr<uint8_t[]> data;  // the chunk's event data, read whole
    uint32_t cursor = 0;              // playback's read position in data
    uint8_t runningStatus = 0;        // playback's last status byte; 0 = none yet
    int32_t armed = 0;                // the delta time before the next event has been read
    int32_t ended = 0;                // the end-of-track event has been played
    float wait = 0;                   // ticks left until the next event
    int32_t ticks = 0;                // sum of the delta times up to the end of track
};

struct MidiSong {
    int16_t format = 0;
    int16_t trackCount = 0;
    int16_t division = 0;  // ticks per quarter note
    int32_t tempo = 0;     // microseconds per quarter note
    std::unique_ptr<MidiTrack[]> tracks;
};
