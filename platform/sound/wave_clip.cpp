// Reading the format and data chunks of a WAVE image.
#include "platform/sound/wave_clip.h"

#include <cstring>

namespace platform::sound {

namespace {

// Walks the chunks of a RIFF image by their stated sizes, takes the layout from the format chunk
// and points the clip at the data chunk. Data met before a format chunk is passed over, as its
// layout is not yet known. SampleAt then decodes single samples on demand; it checks no bounds, so
// it needs an accepted clip and a frame and channel within it.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24; }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint16_t kPcmFormat = 1;
// A WAVE image is never anywhere near this; a larger RIFF size is damage.
constexpr uint32_t kLargestImage = 64u << 20;

}  // namespace

// On failure the layout fields may already be filled in, but samples stays null.
bool ReadWaveClip(const uint8_t* image, WaveClip& clip) {
    clip = WaveClip{};
    if (!image || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) return false;
    const uint32_t riffSize = Read32(image + 4);
    if (riffSize > kLargestImage) return false;
    const size_t end = size_t{riffSize} + 8;
    bool haveFormat = false;
    int blockAlign = 0;
    for (size_t at = 12; at + 8 <= end;) {
        const uint8_t* chunk = image + at;
        const size_t size = Read32(chunk + 4);
        // The loop condition keeps this subtraction from wrapping.
        if (size > end - at - 8) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (Read16(chunk + 8) != kPcmFormat) return false;
            clip.channels = Read16(chunk + 10);
            clip.rate = static_cast<int>(Read32(chunk + 12));
            blockAlign = Read16(chunk + 20);
            clip.bitsPerSample = Read16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            const bool known = (clip.channels == 1 || clip.channels == 2) &&
                               (clip.bitsPerSample == 8 || clip.bitsPerSample == 16) &&
                               blockAlign == clip.channels * clip.bitsPerSample / 8 && clip.rate > 0;
            if (!known) return false;
            clip.samples = chunk + 8;
            // A partial last frame is dropped: 10 bytes at 4 per frame give 2 frames.
            clip.frames = size / static_cast<size_t>(blockAlign);
            return true;
        }
        // Chunks are padded to even length: one of 5 bytes at 12 puts the next at 26.
        at += 8 + size + (size & 1);
    }
    return false;
}

float SampleAt(const WaveClip& clip, size_t frame, int channel) {
    const size_t index = frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(channel);
    // Unsigned samples rest at 128, so 0 becomes -1 and 192 becomes 0.5.
    if (clip.bitsPerSample == 8) return (clip.samples[index] - 128) / 128.0f;
    const auto value = static_cast<int16_t>(Read16(clip.samples + 2 * index));
    return value / 32768.0f;
}

}  // namespace platform::sound
