// Puts the program on the headless machine that the tests drive.
#pragma once

namespace platform::headless {

// Installs every headless service: screen, virtual clock, text, audio,
// MIDI, timers, printers.
void InstallBackends();

}  // namespace platform::headless
