// Standard MIDI File bytes as they lie on disk: chunks, variable-length
// numbers, and the RMID wrapper. Used by the music generator, the tests and
// the fuzz seeds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace smf {

using Bytes = std::vector<uint8_t>;

inline void AppendBigEndian(Bytes& bytes, uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// Seven bits a byte, most significant group first.
inline void AppendVariableLength(Bytes& bytes, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) bytes.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    bytes.push_back(groups[0]);
}

inline void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

inline Bytes Chunk(const char* type, const Bytes& body) {
    Bytes bytes(type, type + 4);
    AppendBigEndian(bytes, static_cast<uint32_t>(body.size()), 4);
    Append(bytes, body);
    return bytes;
}

inline Bytes HeaderChunk(uint16_t format, uint16_t tracks, uint16_t division) {
    Bytes body;
    AppendBigEndian(body, format, 2);
    AppendBigEndian(body, tracks, 2);
    AppendBigEndian(body, division, 2);
    return Chunk("MThd", body);
}

// A whole file: the header, then one track chunk per event list.
inline Bytes File(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks) {
    Bytes bytes = HeaderChunk(format, static_cast<uint16_t>(tracks.size()), division);
    for (const Bytes& events : tracks) Append(bytes, Chunk("MTrk", events));
    return bytes;
}

// RIFF, its size, "RMID", then a "data" chunk holding the file.
inline Bytes RmidWrapper(const Bytes& file) {
    Bytes data = Chunk("data", file);
    if (data.size() % 2) data.push_back(0);
    Bytes body{'R', 'M', 'I', 'D'};
    Append(body, data);
    return Chunk("RIFF", body);
}

inline const Bytes kEndOfTrack{0x00, 0xFF, 0x2F, 0x00};

// A set-tempo meta event after `delta` ticks.
inline Bytes Tempo(uint32_t delta, uint32_t microsecondsPerQuarter) {
    Bytes bytes;
    AppendVariableLength(bytes, delta);
    Append(bytes, {0xFF, 0x51, 0x03});
    AppendBigEndian(bytes, microsecondsPerQuarter, 3);
    return bytes;
}

inline bool WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace smf
