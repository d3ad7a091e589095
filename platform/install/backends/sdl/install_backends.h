// Puts the program on the real machine's services.
#pragma once

namespace platform::sdl {

// Installs every real service: screen, clock, text, audio, MIDI, timers,
// close signals. Call first thing in main, before any other thread starts.
void InstallBackends();

}  // namespace platform::sdl
