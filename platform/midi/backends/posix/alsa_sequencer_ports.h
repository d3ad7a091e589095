// The ALSA sequencer's output ports (synthesizers, MIDI interfaces) as MIDI
// output devices.
#pragma once

#include <memory>
#include <vector>

#include "platform/midi/midi_device.h"

namespace platform::posix {

// Every port that takes our messages; none when the machine has no ALSA
// sequencer.
std::vector<std::shared_ptr<MidiOutputDevice>> AlsaSequencerPorts();

}  // namespace platform::posix
