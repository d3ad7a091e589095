// The tests' audio stream, pulled by the test.
#include "platform/audio/backends/headless/headless_audio_output.h"

namespace platform::headless {

// Plays the device's part without a thread of its own: opening only counts and reports a format,
// and mixing runs on the caller's thread, inside the pull.
std::vector<float> HeadlessAudioOutput::Pull(int frames, uint64_t nowUs) {
    std::vector<float> out(static_cast<size_t>(frames) * audio::kChannels);
    audio::RenderStream(out.data(), frames, nowUs);
    return out;
}

audio::StreamFormat HeadlessAudioOutput::Open(int rate) {
    if (m_refuse) return {};
    ++m_openings;
    m_open = true;
    // A rate passed in is kept, so 44100 stays 44100, while 0 gives 48000.
    return audio::StreamFormat{rate != 0 ? rate : audio::kPreferredRate, audio::kLargestBuffer};
}

void HeadlessAudioOutput::Close() {
    m_paused = true;
    m_open = false;
}

HeadlessAudioOutput& HeadlessAudio() {
    static HeadlessAudioOutput output;
    return output;
}

}  // namespace platform::headless
