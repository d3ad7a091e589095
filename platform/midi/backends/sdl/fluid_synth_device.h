// MIDI device 0: the built-in General MIDI synthesizer, FluidSynth with the
// system's default soundfont, sounding in the program's audio stream.
#pragma once

#include <memory>

#include "platform/midi/midi_device.h"

namespace platform::sdl {

std::shared_ptr<MidiOutputDevice> MakeFluidSynthDevice();

}  // namespace platform::sdl
