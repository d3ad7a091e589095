// Arranging the tune: the melody as written, and the band's parts made from
// the chords with patterns of its own, section by section.
#include "resources/music/arrangement.h"

#include <algorithm>
#include <cstdlib>

#include "resources/music/notation.h"
#include "resources/music/track_events.h"
#include "resources/music/tune.h"

namespace music {

namespace {

// Turns the score into one list of MIDI events per track. For each section the chords and melody
// are parsed into bars, and each bar is handed to the players of the parts, which add notes at
// absolute ticks to their own track. One running bar start is shared by all parts and never goes
// back between sections, which keeps them together. Its final value closes every track at the same
// tick.
constexpr uint32_t kEighth = kTicksPerQuarter / 2;

// General MIDI: channels, programs, drum keys.
constexpr int kMelodyChannel = 0, kGuitarChannel = 1, kBassChannel = 2, kBellsChannel = 3, kDrumChannel = 9;
// Programs count from 0, one below the General MIDI list that starts at 1, where the flute is 74.
constexpr int kFlute = 73, kNylonGuitar = 24, kAcousticBass = 32, kGlockenspiel = 9;
constexpr int kKick = 35, kSideStick = 37, kShaker = 82, kTriangle = 81;
constexpr int kVolume = 7, kPan = 10, kReverb = 91, kChorus = 93;

// Volume and pan are controller values from 0 to 127; pan 64 is the centre and lower values lie to
// the left.
struct Part {
    const char* name;
    int channel;
    int program;
    int volume;
    int pan;
};

constexpr Part kMelody{"Flute", kMelodyChannel, kFlute, 100, 64};
constexpr Part kGuitar{"Nylon guitar", kGuitarChannel, kNylonGuitar, 84, 46};
constexpr Part kBass{"Acoustic bass", kBassChannel, kAcousticBass, 96, 60};
constexpr Part kBells{"Glockenspiel", kBellsChannel, kGlockenspiel, 64, 84};
constexpr Part kDrums{"Soft percussion", kDrumChannel, 0, 72, 70};

TrackEvents StartPart(const Part& part) {
    TrackEvents track;
    track.Text(0, 0x03, part.name);
    track.Control(0, part.channel, 0, 0);  // bank 0
    // Comes after the bank, since a bank choice takes effect with the next program change.
    track.Program(0, part.channel, part.program);
    track.Control(0, part.channel, kVolume, part.volume);
    track.Control(0, part.channel, kPan, part.pan);
    track.Control(0, part.channel, kReverb, 48);
    track.Control(0, part.channel, kChorus, 0);
    return track;
}

// A key of the chord's root between `low` and low + 11.
int RootKey(const Chord& chord, int low) { return low + (chord.root - low % 12 + 12) % 12; }

// Each chord of a bar with the ticks it starts at and lasts.
struct ChordSpan {
    const Chord* chord;
    uint32_t start;
    uint32_t length;
};

// The spans point into the bar, so it must outlive them. It must not be empty, which ParseChords
// ensures: with 480 ticks a quarter, two chords get 960 ticks each.
std::vector<ChordSpan> Spans(const std::vector<Chord>& bar, uint32_t barStart) {
    std::vector<ChordSpan> spans;
    const uint32_t length = kTicksPerBar / static_cast<uint32_t>(bar.size());
    for (size_t i = 0; i < bar.size(); ++i) spans.push_back({&bar[i], barStart + static_cast<uint32_t>(i) * length, length});
    return spans;
}

void PlayMelody(TrackEvents& track, const std::vector<Note>& bar, uint32_t start, int velocity) {
    uint32_t at = start;
    for (const Note& note : bar) {
        if (note.key >= 0) {
            // Only a note that starts on the bar line is accented; after an opening rest no note
            // in the bar is.
            const int accent = at == start ? 4 : 0;
            // Short notes a little apart, long ones nearly joined.
            const uint32_t sounding = note.ticks <= kEighth ? note.ticks * 4 / 5 : note.ticks * 9 / 10;
            track.Note(at, sounding, kMelodyChannel, note.key, velocity + accent);
        }
        // Moves on by the written length, not the shortened one, and for rests too, so the next
        // note stays in time.
        at += note.ticks;
    }
}

// Root, fifth, tenth, fifth (or seventh) in eighths, ringing a little on.
void PlayGuitar(TrackEvents& track, const ChordSpan& span, uint32_t until) {
    // The root falls between 45 and 56. C gives 48 and the pattern 48, 55, 64, 55; for C7 the last
    // key is 58.
    const int root = RootKey(*span.chord, 45);
    const int third = span.chord->tones[1];
    const int last = span.chord->tones.size() > 3 ? root + span.chord->tones[3] : root + 7;
    const int pattern[] = {root, root + 7, root + 12 + third, last};
    // A whole-bar chord plays the four-key pattern twice, a half-bar chord once. In the closing
    // bar `until` stops it halfway.
    for (uint32_t at = span.start, i = 0; at < span.start + span.length && at < until; at += kEighth, ++i) {
        const int velocity = i % 2 == 0 ? 54 : 44;
        // Notes ring for 360 ticks but not past `until`: the bar's last eighth, at 1680, gets 240.
        // The loop test keeps this unsigned difference above zero.
        const uint32_t ring = std::min(kEighth * 3 / 2, until - at);
        track.Note(at, ring, kGuitarChannel, pattern[i % 4], velocity);
    }
}

// The root, then the fifth below it halfway through a whole-bar chord.
void PlayBass(TrackEvents& track, const ChordSpan& span, bool thin) {
    const int root = RootKey(*span.chord, 36);
    // A half-bar chord sounds for 480 + 240 = 720 ticks, and the thin closing bar holds its root
    // for 960 + 240 = 1200.
    if (thin || span.length < kTicksPerBar) {
        track.Note(span.start, span.length / 2 + kEighth, kBassChannel, root, 72);
        return;
    }
    const uint32_t half = kTicksPerBar / 2;
    track.Note(span.start, half * 9 / 10, kBassChannel, root, 74);
    // Five semitones down is the fifth an octave lower: under C at 36 it is G at 31.
    track.Note(span.start + half, half * 9 / 10, kBassChannel, root - 5, 66);
}

// The chord's third and fifth high up, on beats one and three.
void PlayBells(TrackEvents& track, const std::vector<Chord>& bar, uint32_t start) {
    // Both notes come from the bar's first chord, even when a second one follows.
    const Chord& chord = bar.front();
    const int high = RootKey(chord, 84);
    track.Note(start, kTicksPerQuarter, kBellsChannel, high + chord.tones[1], 40);
    // The fifth is dropped an octave to lie below the third: for C the keys are 88, then 79.
    track.Note(start + kTicksPerBar / 2, kTicksPerQuarter, kBellsChannel, high + 7 - 12, 36);
}

void PlayDrums(TrackEvents& track, const Section& section, uint32_t start, bool firstBar, bool lastBar) {
    if (firstBar) track.Note(start, kTicksPerQuarter, kDrumChannel, kTriangle, 34);
    // The shaker plays whether or not the section has drums; in the closing bar it stops halfway,
    // together with the guitar.
    const uint32_t shakerEnd = lastBar && section.ending ? kTicksPerBar / 2 : kTicksPerBar;
    for (uint32_t at = 0, i = 0; at < shakerEnd; at += kEighth, ++i)
        track.Note(start + at, kEighth / 2, kDrumChannel, kShaker, i % 2 == 0 ? 30 : 20);
    // Tested before section.drums, so the closing bar gets its single kick even in a section
    // without drums, and no beat pattern in one with them.
    if (section.ending && lastBar) {
        track.Note(start, kTicksPerQuarter, kDrumChannel, kKick, 40);
        return;
    }
    if (!section.drums) return;
    for (int beat = 0; beat < 4; ++beat) {
        const uint32_t at = start + static_cast<uint32_t>(beat) * kTicksPerQuarter;
        if (beat % 2 == 0) track.Note(at, kEighth, kDrumChannel, kKick, beat == 0 ? 46 : 40);
        else track.Note(at, kEighth, kDrumChannel, kSideStick, 28);
    }
}

TrackEvents TempoTrack() {
    TrackEvents track;
    track.Text(0, 0x03, "Tintwell 17");
    track.Text(0, 0x01, "A tune of our own for the colouring book");
    // The second byte is a power of two: 2 stands for quarter notes. Then come 24 MIDI clocks a
    // click and 8 thirty-second notes a quarter.
    track.Meta(0, 0x58, {4, 2, 24, 8});  // 4/4
    track.Meta(0, 0x59, {0, 0});         // C major
    // Three bytes, highest first; each cast keeps the low eight bits. A tempo of 500000 would be
    // 07 A1 20.
    track.Meta(0, 0x51, {static_cast<uint8_t>(kMicrosecondsPerQuarter >> 16),
                         static_cast<uint8_t>(kMicrosecondsPerQuarter >> 8),
                         static_cast<uint8_t>(kMicrosecondsPerQuarter)});
    return track;
}

}  // namespace

std::vector<smf::Bytes> ArrangeTracks() {
    TrackEvents tempo = TempoTrack();
    TrackEvents melody = StartPart(kMelody), guitar = StartPart(kGuitar), bass = StartPart(kBass),
                bells = StartPart(kBells), drums = StartPart(kDrums);
    uint32_t barStart = 0;
    for (const Section& section : Tune()) {
        const auto chordBars = ParseChords(section.chords);
        const auto melodyBars = ParseMelody(section.melody);
        // The loop below indexes both lists with one bar number, so a shorter melody would be read
        // past its end.
        if (chordBars.size() != melodyBars.size()) std::abort();  // the score's parts must agree
        for (size_t bar = 0; bar < chordBars.size(); ++bar) {
            const bool lastBar = bar + 1 == chordBars.size();
            const bool thin = section.ending && lastBar;
            PlayMelody(melody, melodyBars[bar], barStart, section.melodyVelocity);
            // Only the last bar of an ending section is thinned; the last bar of other sections
            // plays in full and leads on.
            const uint32_t guitarUntil = thin ? barStart + kTicksPerBar / 2 : barStart + kTicksPerBar;
            for (const ChordSpan& span : Spans(chordBars[bar], barStart)) {
                PlayGuitar(guitar, span, guitarUntil);
                PlayBass(bass, span, thin);
            }
            if (section.bells) PlayBells(bells, chordBars[bar], barStart);
            PlayDrums(drums, section, barStart, bar == 0, lastBar);
            barStart += kTicksPerBar;
        }
    }
    std::vector<smf::Bytes> tracks;
    for (const TrackEvents* track : {&tempo, &melody, &guitar, &bass, &bells, &drums})
        tracks.push_back(track->Bytes(barStart));
    return tracks;
}

}  // namespace music
