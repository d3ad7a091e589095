// The 38 built-in sound effects, locked once and played by id.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

constexpr int SOUND_FILL_FIRST = 1;
constexpr int SOUND_FILL_LAST = 34;
constexpr int SOUND_FILL_LOOP = 35;
constexpr int SOUND_CLEAR_LOOP = 36;
constexpr int SOUND_CLEAR_START = 37;
constexpr int SOUND_COLOR_CLICK = 38;

// Finds, loads and locks "WAVE" resources 1 ... 38; a missing one leaves
// its slot empty.
void LoadSounds(HINSTANCE instance);
// Starts sound `id` once, ending whatever effect plays.
int32_t PlayOnce(int id);
// Starts sound `id` repeating until another sound or StopSounds.
int32_t PlayLooped(int id);
// Ends whatever effect plays.
int32_t StopSounds();
