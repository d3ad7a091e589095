// The real audio streams on SDL2's audio devices, one each.
#pragma once

#include "platform/audio/audio_output.h"

namespace platform::sdl {

audio::AudioOutput& SdlAudioOutput(audio::Sounds stream);

}  // namespace platform::sdl
