// The one sound effect that plays, as a source of the audio stream:
// resampled from the clip's rate to the stream's, mono to both channels.
#pragma once

#include <mutex>

#include "platform/audio/audio_stream.h"
#include "platform/sound/wave_clip.h"

namespace platform::sound {

class EffectVoice final : public audio::AudioSource {
public:
    void SetStreamRate(int rate);
    // Replaces whatever plays.
    void Start(const WaveClip& clip, bool looped);
    void Stop();
    bool IsPlaying();

    void Mix(float* mix, int frames, uint64_t dueUs) override;
    bool Busy() override { return IsPlaying(); }

private:
    std::mutex m_lock;
    int m_streamRate = audio::kPreferredRate;
    WaveClip m_clip;
    bool m_looped = false;
    bool m_playing = false;
    double m_position = 0;  // in clip frames
};

}  // namespace platform::sound
