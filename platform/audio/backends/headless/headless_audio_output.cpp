// The tests' audio streams, pulled by the test.
#include "platform/audio/backends/headless/headless_audio_output.h"

namespace platform::headless {

std::vector<float> HeadlessAudioOutput::Pull(int frames, uint64_t nowUs) {
    std::vector<float> out(static_cast<size_t>(frames) * audio::kChannels);
    audio::RenderStream(m_stream, out.data(), frames, nowUs);
    return out;
}

audio::StreamFormat HeadlessAudioOutput::Open(int rate) {
    if (m_refuse) return {};
    ++m_openings;
    m_open = true;
    return audio::StreamFormat{rate != 0 ? rate : audio::kPreferredRate, audio::BufferFrames(m_stream)};
}

void HeadlessAudioOutput::Close() {
    m_paused = true;
    m_open = false;
}

HeadlessAudioOutput& HeadlessAudio(audio::Sounds stream) {
    static HeadlessAudioOutput music(audio::Sounds::Music);
    static HeadlessAudioOutput effects(audio::Sounds::Effects);
    return stream == audio::Sounds::Music ? music : effects;
}

}  // namespace platform::headless
