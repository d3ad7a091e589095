// How loud the music and the sound effects play in the audio stream, as a
// grown-up set it: a gain from 0 (silent) to 1 (as made).
#pragma once

#include "platform/audio/audio_stream.h"

namespace platform::audio {

// Any thread; the audio thread reads it for each block it mixes.
void SetVolume(Sounds which, float gain);
float Volume(Sounds which);

}  // namespace platform::audio
