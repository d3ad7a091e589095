// The program's sound output: the effect voice joined to the effects' audio
// stream on the first sound.
#pragma once

#include "platform/sound/effect_voice.h"
#include "platform/sound/sound_output.h"

namespace platform::sound {

class StreamSoundOutput final : public SoundOutput {
public:
    // False when there is no audio device: the program goes on in silence.
    bool Start(const WaveClip& clip, bool looped) override;
    void Stop() override { m_voice.Stop(); }

private:
    EffectVoice m_voice;
    bool m_attached = false;
};

StreamSoundOutput& TheStreamSoundOutput();

}  // namespace platform::sound
