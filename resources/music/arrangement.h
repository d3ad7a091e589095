// The tune arranged for the General MIDI band: a tempo track, then flute,
// nylon guitar, acoustic bass, glockenspiel and soft percussion.
#pragma once

#include <vector>

#include "resources/music/smf_bytes.h"

namespace music {

// The event data of every track, the tempo track first; all end together at
// the last bar line.
std::vector<smf::Bytes> ArrangeTracks();

}  // namespace music
