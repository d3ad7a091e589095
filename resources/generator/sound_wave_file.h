// A RIFF/WAVE file image around PCM samples: mono, 22,050 samples a second.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One "fmt " chunk (PCM) and one "data" chunk holding pcm as it is; an odd data length gets its pad byte.
std::vector<uint8_t> WaveFileImage(std::span<const uint8_t> pcm, int bitsPerSample);
