// Linear interpolation between clip frames, stepping by the ratio of the
// clip's rate to the stream's.
#include "platform/sound/effect_voice.h"

#include <cmath>

#include "platform/audio/stream_volume.h"

namespace platform::sound {

namespace {
// Effects sit under the music rather than on top of it at full scale.
constexpr float kEffectGain = 0.8f;
}

// Holds one clip and a fractional position in it, which Mix moves on for each output frame while
// adding the sound to what the buffer already has. One lock covers starting, stopping and mixing,
// so a clip is never swapped in the middle of a buffer.
void EffectVoice::SetStreamRate(int rate) {
    std::lock_guard lock(m_lock);
    if (rate > 0) m_streamRate = rate;
}

void EffectVoice::Start(const WaveClip& clip, bool looped) {
    std::lock_guard lock(m_lock);
    m_clip = clip;
    m_looped = looped;
    m_position = 0;
    // An empty clip never plays, which also keeps a zero length away from fmod in Mix.
    m_playing = clip.frames > 0;
}

void EffectVoice::Stop() {
    std::lock_guard lock(m_lock);
    m_playing = false;
}

bool EffectVoice::IsPlaying() {
    std::lock_guard lock(m_lock);
    return m_playing;
}

void EffectVoice::Mix(float* mix, int frames, uint64_t) {
    std::lock_guard lock(m_lock);
    if (!m_playing) return;
    const float gain = kEffectGain * audio::Volume(audio::Sounds::Effects);
    // A 22050 Hz clip in a 44100 Hz stream steps by 0.5.
    const double step = static_cast<double>(m_clip.rate) / m_streamRate;
    const auto length = static_cast<double>(m_clip.frames);
    for (int i = 0; i < frames; ++i) {
        if (m_position >= length) {
            if (!m_looped) {
                m_playing = false;
                return;
            }
            // Keeps the overshoot so loops stay in time: with 100 frames, 100.5 goes on at 0.5.
            m_position = std::fmod(m_position, length);
        }
        const auto frame = static_cast<size_t>(m_position);
        // At the last frame a loop blends into its first; otherwise the frame blends with itself,
        // so nothing past the clip is read.
        const size_t next = frame + 1 < m_clip.frames ? frame + 1 : (m_looped ? 0 : frame);
        const auto weight = static_cast<float>(m_position - static_cast<double>(frame));
        for (int channel = 0; channel < audio::kChannels; ++channel) {
            const int from = m_clip.channels == 1 ? 0 : channel;
            const float a = SampleAt(m_clip, frame, from);
            const float b = SampleAt(m_clip, next, from);
            mix[i * audio::kChannels + channel] += gain * (a + (b - a) * weight);
        }
        m_position += step;
    }
}

}  // namespace platform::sound
