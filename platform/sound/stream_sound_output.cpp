// Opening the effects' stream and attaching the voice when the first sound
// starts.
#include "platform/sound/stream_sound_output.h"

namespace platform::sound {

bool StreamSoundOutput::Start(const WaveClip& clip, bool looped) {
    if (!m_attached) {
        const audio::StreamFormat format = audio::OpenStream(audio::Sounds::Effects);
        if (format.rate == 0) return false;
        m_voice.SetStreamRate(format.rate);
        m_attached = audio::AttachSource(audio::Sounds::Effects, &m_voice);
        if (!m_attached) return false;
    }
    m_voice.Start(clip, looped);
    audio::WakeStream(audio::Sounds::Effects);
    return true;
}

// Never destroyed: the audio thread may still mix the voice while the
// process's statics go.
StreamSoundOutput& TheStreamSoundOutput() {
    static StreamSoundOutput* output = new StreamSoundOutput;
    return *output;
}

}  // namespace platform::sound
