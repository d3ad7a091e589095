// Reading the score's shorthand; a slip in the score stops the generator
// with the bar it is in, rather than writing a wrong song.
#include "resources/music/notation.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace music {

namespace {

// Parses melody and chord text bar by bar. Text is split at the bar signs, then at white space,
// and each word becomes a note or a chord. Checks are made as the words are read, and the first
// that fails prints the offending word or bar and ends the program with status 1. Callers
// therefore never get an error value back, and can rely on full melody bars and on one or two
// chords in each chord bar.
[[noreturn]] void Stop(const std::string& what, const std::string& where) {
    std::fprintf(stderr, "make_music: %s in \"%s\"\n", what.c_str(), where.c_str());
    std::exit(1);
}

int PitchClass(char letter) {
    // Semitones above C, so A and B are the highest although they come first in the alphabet.
    static constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (letter < 'A' || letter > 'G') return -1;
    return kClasses[letter - 'A'];
}

// A separator at the very end adds no empty part, but two in a row do, and that empty bar is then
// refused by both parsers.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream stream(text);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

uint32_t Length(const std::string& word, size_t at) {
    static constexpr struct {
        char letter;
        uint32_t ticks;
    } kLengths[] = {{'w', 4 * kTicksPerQuarter}, {'h', 2 * kTicksPerQuarter}, {'q', kTicksPerQuarter},
                    {'e', kTicksPerQuarter / 2}, {'s', kTicksPerQuarter / 4}};
    if (at >= word.size()) Stop("no length", word);
    for (const auto& length : kLengths) {
        if (word[at] != length.letter) continue;
        const bool dotted = at + 1 < word.size() && word[at + 1] == '.';
        // The length must end the word: "q." is 480 * 3 / 2 = 720 ticks, while "q.." or "qe" stops
        // the generator.
        if (at + 1 + (dotted ? 1 : 0) != word.size()) Stop("unknown length", word);
        return dotted ? length.ticks * 3 / 2 : length.ticks;
    }
    Stop("unknown length", word);
}

// The word must not be empty, which Words ensures. Note letters are capitals, so a small b after
// one can only mean flat.
Note ParseNote(const std::string& word) {
    if (word[0] == 'r') return Note{-1, Length(word, 1)};
    int pitch = PitchClass(word[0]);
    if (pitch < 0) Stop("unknown note", word);
    size_t at = 1;
    if (at < word.size() && (word[at] == '#' || word[at] == 'b')) {
        // Not wrapped to 0 to 11, because the octave is added later: Cb4 is 60 - 1 = 59, the B
        // just below.
        pitch += word[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at >= word.size() || !std::isdigit(static_cast<unsigned char>(word[at]))) Stop("no octave", word);
    const int octave = word[at++] - '0';
    // Octave 4 starts at middle C: C4 is 12 * 5 + 0 = 60. The octave is a single digit, and what
    // follows it must be the length.
    return Note{12 * (octave + 1) + pitch, Length(word, at)};
}

Chord ParseChord(const std::string& name) {
    Chord chord;
    chord.root = PitchClass(name[0]);
    if (chord.root < 0) Stop("unknown chord", name);
    size_t at = 1;
    if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
        // Adding 11 is one semitone down without a negative remainder: Cb becomes 11, the same as
        // B.
        chord.root = (chord.root + (name[at] == '#' ? 1 : 11)) % 12;
        ++at;
    }
    const std::string quality = name.substr(at);
    // Semitones above the root in a fixed order: third at index 1, fifth at 2, seventh at 3 if
    // there is one. The guitar and bells read them by index.
    if (quality.empty()) chord.tones = {0, 4, 7};
    else if (quality == "m") chord.tones = {0, 3, 7};
    else if (quality == "7") chord.tones = {0, 4, 7, 10};
    else Stop("unknown chord quality", name);
    return chord;
}

}  // namespace

std::vector<std::vector<Note>> ParseMelody(const char* text) {
    std::vector<std::vector<Note>> bars;
    for (const std::string& barText : Split(text, '|')) {
        std::vector<Note> bar;
        uint32_t ticks = 0;
        for (const std::string& word : Words(barText)) {
            bar.push_back(ParseNote(word));
            ticks += bar.back().ticks;
        }
        // Compared exactly, so an empty bar stops here as well; a silent bar has to be written as
        // rests.
        if (ticks != kTicksPerBar) Stop("a bar that does not fill four beats", barText);
        bars.push_back(bar);
    }
    return bars;
}

std::vector<std::vector<Chord>> ParseChords(const char* text) {
    std::vector<std::vector<Chord>> bars;
    for (const std::string& barText : Split(text, '|')) {
        std::vector<Chord> bar;
        for (const std::string& name : Words(barText)) bar.push_back(ParseChord(name));
        // An empty bar would make Spans divide by zero.
        if (bar.empty() || bar.size() > 2) Stop("one or two chords a bar", barText);
        bars.push_back(bar);
    }
    return bars;
}

}  // namespace music
