// Where PlaySound sends its effects: the audio stream in the program, a
// recorder in the tests.
#pragma once

#include "platform/sound/wave_clip.h"

namespace platform::sound {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Ends the effect that plays and starts `clip` (once, or until the next
    // Start or Stop when looped). False when it cannot be played.
    virtual bool Start(const WaveClip& clip, bool looped) = 0;
    virtual void Stop() = 0;
};

// nullptr uninstalls.
void InstallSoundOutput(SoundOutput* output);

}  // namespace platform::sound
