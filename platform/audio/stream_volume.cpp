// The two gains, shared with the audio thread.
#include "platform/audio/stream_volume.h"

#include <algorithm>
#include <atomic>

namespace platform::audio {

namespace {
std::atomic<float> musicGain{1.0f};
std::atomic<float> effectsGain{1.0f};

std::atomic<float>& GainOf(Sounds which) { return which == Sounds::Music ? musicGain : effectsGain; }
}  // namespace

void SetVolume(Sounds which, float gain) { GainOf(which) = std::clamp(gain, 0.0f, 1.0f); }

float Volume(Sounds which) { return GainOf(which); }

}  // namespace platform::audio
