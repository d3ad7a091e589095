// CheckMidiTrack: one walk over a track's events before anything of it plays.
#include <cstdio>

#include "audio/midi_file.h"

namespace {

thread_local char trackMessage[128];

// The walk's read position; taking a byte fails once the data is used up.
struct TrackWalk {
    const uint8_t* data;
    uint32_t length;
    uint32_t offset = 0;

    bool Take(uint8_t& byte) {
        if (offset >= length) return false;
        byte = data[offset++];
        return true;
    }
    // `count` more bytes must be there; when they are not, the walk ends at
    // the end of the data.
    bool Skip(uint32_t count) {
        if (count > length - offset) {
            offset = length;
            return false;
        }
        offset += count;
        return true;
    }
};

// The reader's variable-length number: a byte after a value above 0x7FFFFF
// fails, so four bytes always pass and a fifth only after small values.
bool TakeVariableLength(TrackWalk& walk, uint32_t& value) {
    value = 0;
    uint8_t byte = 0;
    do {
        if (!walk.Take(byte)) return false;
        if (value > 0x7FFFFF) return false;
        value = (value << 7) | (byte & 0x7F);
    } while (byte >= 0x80);
    return true;
}

const char* Problem(int index, const TrackWalk& walk, const char* format) {
    std::snprintf(trackMessage, sizeof(trackMessage), format, index, static_cast<int>(walk.offset));
    return trackMessage;
}

}  // namespace

const char* CheckMidiTrack(MidiTrack& track, int index) {
    TrackWalk walk{track.data.get(), track.length};
    uint8_t runningStatus = 0;
    int64_t ticks = 0;
    track.ticks = 0;
    for (;;) {
        uint32_t delta = 0;
        if (!TakeVariableLength(walk, delta)) return Problem(index, walk, "Track %i Offset %i: Delta-time problem.");
        ticks += delta;
        if (ticks > INT32_MAX) return Problem(index, walk, "Track %i Offset %i: Total ticks can't fit in integer.");
        track.ticks = static_cast<int32_t>(ticks);

        uint8_t b = 0;
        if (!walk.Take(b)) return Problem(index, walk, "Track %i Offset %i: First byte problem.");

        if (b == 0xFF) {
            uint8_t type = 0;
            if (!walk.Take(type)) return Problem(index, walk, "Track %i Offset %i: Second byte problem on meta-event.");
            if (type == 0x2F) return nullptr;
            // Every meta length is a variable-length number, as playback
            // reads it, so a text of 128 bytes or more keeps the walk in step.
            uint32_t count = 0;
            if (type < 0x07 || type == 0x7F) {
                if (!TakeVariableLength(walk, count))
                    return Problem(index, walk, "Track %i Offset %i: Variable-length problem on meta-event.");
                if (!walk.Skip(count))
                    return Problem(index, walk, "Track %i Offset %i: Variable-length data on meta-event.");
            } else {
                if (!TakeVariableLength(walk, count))
                    return Problem(index, walk, "Track %i Offset %i: Length problem on meta-event.");
                if (!walk.Skip(count)) return Problem(index, walk, "Track %i Offset %i: Data problem on meta-event.");
            }
        } else if (b == 0xF0 || b == 0xF7) {
            uint32_t count = 0;
            if (!TakeVariableLength(walk, count))
                return Problem(index, walk, "Track %i Offset %i: Variable-length problem on SysEx message.");
            if (!walk.Skip(count))
                return Problem(index, walk, "Track %i Offset %i Variable-Length data on SysEx message.");
        } else if (b > 0xF0) {
            return Problem(index, walk, "Track %i Offset %i: Incorrect first byte.");
        } else {
            if (b >= 0x80) {
                runningStatus = b;
                if (!walk.Take(b) || b >= 0x80)
                    return Problem(index, walk, "Track %i Offset %i: Message first data byte problem.");
            }
            const uint8_t kind = runningStatus & 0xF0;
            if (kind != 0xC0 && kind != 0xD0) {
                uint8_t second = 0;
                if (!walk.Take(second) || second >= 0x80)
                    return Problem(index, walk, "Track %i Offset %i: Message second data byte problem.");
            }
        }
    }
}
