// The score's shorthand: melodies as note names with lengths, chords by
// name, bar by bar.
#pragma once

#include <cstdint>
#include <vector>

namespace music {

constexpr uint32_t kTicksPerQuarter = 480;
constexpr uint32_t kTicksPerBar = 4 * kTicksPerQuarter;

struct Note {
    int key;  // MIDI key number; -1 for a rest
    uint32_t ticks;
};

// "C5e D5e E5q r q | F#5h." : a note name with optional # or b and an
// octave (C4 is key 60), or r for a rest, then w h q e or s, dotted with a
// '.'; '|' between bars. Every bar must fill exactly four beats.
std::vector<std::vector<Note>> ParseMelody(const char* text);

struct Chord {
    int root;                // pitch class, 0 = C
    std::vector<int> tones;  // semitones above the root: 0, the third, 7, and 10 for a seventh
};

// "C | G | Dm G7 | F#m" : one chord a bar, or two that share it.
std::vector<std::vector<Chord>> ParseChords(const char* text);

}  // namespace music
