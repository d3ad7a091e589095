// The program's 38 sound effects, synthesized: fill starts, the fill and clear loops, the clear swoosh, the colour click.
#pragma once

#include <cstdint>
#include <vector>

struct WaveClip { int id; std::vector<uint8_t> riff; };   // a complete RIFF/WAVE image
std::vector<WaveClip> MakeSounds();                        // ids 1 to 38
