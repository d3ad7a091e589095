// The real audio stream on SDL2's audio device.
#pragma once

#include "platform/audio/audio_output.h"

namespace platform::sdl {

audio::AudioOutput& SdlAudioOutput();

}  // namespace platform::sdl
