// The tune of the background music, section by section: a gentle, cheerful
// melody in C major of our own, with its chords.
#pragma once

#include <vector>

namespace music {

constexpr int kMicrosecondsPerQuarter = 600000;  // 100 beats a minute

struct Section {
    const char* name;
    const char* chords;
    const char* melody;
    int melodyVelocity;
    bool bells;   // the glockenspiel sparkles over this section
    bool drums;   // the soft kick and side stick join the shaker
    bool ending;  // the last bar thins out to a breath, so the loop back to the start is smooth
};

const std::vector<Section>& Tune();

}  // namespace music
