// PlaySound: the image read in place and handed to the installed output.
#include "platform/sound/sound.h"

#include <atomic>

#include "platform/sound/sound_output.h"

namespace platform::sound {

namespace {
std::atomic<SoundOutput*> installedOutput{nullptr};
}

void InstallSoundOutput(SoundOutput* output) { installedOutput = output; }

}  // namespace platform::sound

BOOL PlaySoundA(LPCSTR sound, HMODULE, DWORD flags) {
    using namespace platform::sound;
    SoundOutput* output = installedOutput;
    if (!output) return FALSE;
    if (!sound) {
        output->Stop();
        return TRUE;
    }
    WaveClip clip;
    // Like a sound that cannot be found, a refused one still ends the one
    // that plays.
    if ((flags & SND_MEMORY) == 0 || (flags & SND_ASYNC) == 0 ||
        !ReadWaveClip(reinterpret_cast<const uint8_t*>(sound), clip)) {
        output->Stop();
        return FALSE;
    }
    return output->Start(clip, (flags & SND_LOOP) != 0) ? TRUE : FALSE;
}
