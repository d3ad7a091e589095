// A RIFF/WAVE file image around PCM samples.
#include "resources/generator/sound_wave_file.h"

#include <string_view>

#include "resources/generator/sound_synth.h"

namespace {

// Lays out a complete wave file in memory: the RIFF header, a format chunk, then the samples
// copied unchanged behind their size. Numbers go out low byte first through the append helpers
// whatever the machine's byte order, and chunk tags go out as plain characters. The caller must
// pass the bit depth that the sample bytes were made with, as nothing here can check it.
void Append16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void Append32(std::vector<uint8_t>& out, uint32_t value) {
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

void AppendTag(std::vector<uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<uint8_t> WaveFileImage(std::span<const uint8_t> pcm, int bitsPerSample) {
    constexpr uint32_t kFormatChunkSize = 16;
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kChannels = 1;
    const uint32_t dataSize = static_cast<uint32_t>(pcm.size());
    const uint32_t padding = dataSize % 2;
    const uint32_t bytesPerFrame = kChannels * bitsPerSample / 8;

    std::vector<uint8_t> file;
    file.reserve(44 + dataSize + padding);
    AppendTag(file, "RIFF");
    // Counts everything after this field, pad byte included: 9275 data bytes give 4 + 24 + 8 +
    // 9276 = 9312.
    Append32(file, 4 + (8 + kFormatChunkSize) + (8 + dataSize + padding));
    AppendTag(file, "WAVE");
    AppendTag(file, "fmt ");
    Append32(file, kFormatChunkSize);
    Append16(file, kPcm);
    Append16(file, kChannels);
    Append32(file, synth::kSampleRate);
    Append32(file, synth::kSampleRate * bytesPerFrame);
    Append16(file, bytesPerFrame);
    Append16(file, static_cast<uint32_t>(bitsPerSample));
    AppendTag(file, "data");
    // The data size leaves the pad byte out, so a player does not take it for a sample.
    Append32(file, dataSize);
    file.insert(file.end(), pcm.begin(), pcm.end());
    if (padding != 0) file.push_back(0);
    return file;
}
