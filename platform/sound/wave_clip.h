// A RIFF/WAVE image read in place: where its PCM samples lie and how they
// are laid out.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::sound {

struct WaveClip {
    const uint8_t* samples = nullptr;  // inside the image; not copied
    size_t frames = 0;
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    int rate = 0;           // frames per second
};

// False for anything but an 8- or 16-bit PCM image whose chunks lie within
// the size its RIFF header gives (which is trusted: a locked resource).
bool ReadWaveClip(const uint8_t* image, WaveClip& clip);

// Sample `frame` of `channel` scaled to -1 ... 1.
float SampleAt(const WaveClip& clip, size_t frame, int channel);

}  // namespace platform::sound
