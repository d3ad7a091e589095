// The real machine's MIDI output devices: the built-in synthesizer first,
// then the ALSA sequencer's ports.
#pragma once

#include "platform/midi/midi_device.h"

namespace platform::sdl {

MidiDeviceList& RealMidiDevices();

}  // namespace platform::sdl
