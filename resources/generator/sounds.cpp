// The program's 38 sound effects: 34 fill starts on a major pentatonic scale in five voices, two seamless
// loops, the clear's swoosh and the colour click. Every clip is made the same way on every build.
#include "resources/generator/sounds.h"

#include <array>
#include <cmath>

#include "resources/generator/sound_synth.h"
#include "resources/generator/sound_wave_file.h"

namespace {

using synth::Partial;
using synth::Signal;

enum class Voice { Kalimba, Marimba, Glockenspiel, Bubble, Bell };

// A fill start: one voice playing one to three notes (MIDI numbers, 0 = none) step seconds apart.
struct FillStart {
    Voice voice;
    std::array<int, 3> notes;
    double step;
};

// Ids 1 to 34 in order. Every note is on C major pentatonic, so any two sounds in a row agree. The
// struck voices that sound most alike keep to their own octaves: marimba low, kalimba in the middle,
// glockenspiel high.
constexpr FillStart kFillStarts[] = {
    {Voice::Glockenspiel, {72, 76, 79}, 0.07}, {Voice::Glockenspiel, {79, 84, 88}, 0.07},
    {Voice::Bubble, {67, 72, 79}, 0.08},       {Voice::Bell, {76, 79, 84}, 0.08},
    {Voice::Kalimba, {72, 0, 0}, 0},           {Voice::Kalimba, {74, 0, 0}, 0},
    {Voice::Kalimba, {76, 0, 0}, 0},           {Voice::Kalimba, {79, 0, 0}, 0},
    {Voice::Kalimba, {81, 0, 0}, 0},           {Voice::Kalimba, {84, 0, 0}, 0},
    {Voice::Marimba, {55, 0, 0}, 0},           {Voice::Marimba, {57, 0, 0}, 0},
    {Voice::Marimba, {60, 0, 0}, 0},           {Voice::Marimba, {62, 0, 0}, 0},
    {Voice::Marimba, {64, 0, 0}, 0},           {Voice::Marimba, {67, 0, 0}, 0},
    {Voice::Bubble, {72, 0, 0}, 0},            {Voice::Bubble, {74, 0, 0}, 0},
    {Voice::Bubble, {76, 0, 0}, 0},            {Voice::Bubble, {79, 0, 0}, 0},
    {Voice::Bubble, {81, 0, 0}, 0},            {Voice::Bubble, {84, 0, 0}, 0},
    {Voice::Glockenspiel, {86, 0, 0}, 0},      {Voice::Glockenspiel, {88, 0, 0}, 0},
    {Voice::Glockenspiel, {91, 0, 0}, 0},      {Voice::Glockenspiel, {93, 0, 0}, 0},
    {Voice::Glockenspiel, {96, 0, 0}, 0},      {Voice::Bell, {72, 0, 0}, 0},
    {Voice::Bell, {76, 0, 0}, 0},              {Voice::Bell, {79, 0, 0}, 0},
    {Voice::Bell, {84, 0, 0}, 0},              {Voice::Kalimba, {79, 84, 0}, 0.11},
    {Voice::Kalimba, {76, 81, 0}, 0.11},       {Voice::Kalimba, {72, 79, 0}, 0.11},
};
constexpr int kFillStartCount = sizeof(kFillStarts) / sizeof(kFillStarts[0]);
static_assert(kFillStartCount == 34);

constexpr int kFillLoopId = 35;
constexpr int kClearLoopId = 36;
constexpr int kClearStartId = 37;
constexpr int kColourClickId = 38;
constexpr int kLastWideFillStart = 4;  // ids 1 to 4 are 16-bit, 5 to 34 8-bit

// Lengths in samples: the fill starts about 0.42 to 0.47 s, the loops one twentieth of a second.
int FillStartSamples(int id) { return id <= kLastWideFillStart ? 9816 + 40 * id : 9240 + 35 * (id - 5); }
constexpr int kFillLoopSamples = 1095;
constexpr int kClearLoopSamples = 1072;
constexpr int kClearStartSamples = 9020;
constexpr int kColourClickSamples = 2307;

constexpr double kFillStartPeak = 0.7;  // about -3 dBFS
constexpr double kLoopPeak = 0.3;       // soft: it plays under the fill or the clear for seconds

constexpr Partial kKalimba[] = {{1.0, 1.0, 6.0}, {2.0, 0.1, 12.0}, {5.6, 0.25, 30.0}};
constexpr Partial kMarimba[] = {{1.0, 1.0, 9.0}, {4.0, 0.35, 25.0}, {9.9, 0.1, 50.0}};
constexpr Partial kGlockenspiel[] = {{1.0, 1.0, 5.0}, {2.76, 0.5, 9.0}, {5.40, 0.25, 16.0}, {8.93, 0.12, 25.0}};

void AddNote(Signal& out, Voice voice, int start, int note) {
    const double hz = synth::NoteFrequency(note);
    switch (voice) {
        case Voice::Kalimba: synth::AddStruckNote(out, start, hz, kKalimba, 0.004); break;
        case Voice::Marimba: synth::AddStruckNote(out, start, hz, kMarimba, 0.004); break;
        case Voice::Glockenspiel: synth::AddStruckNote(out, start, hz, kGlockenspiel, 0.003); break;
        case Voice::Bubble: synth::AddBubble(out, start, 0.55 * hz, hz, 0.05, 9.0, 1.0); break;
        case Voice::Bell: synth::AddFmBell(out, start, hz, 1.4, 2.5, 6.0, 1.0); break;
    }
}

Signal FillStartSound(int id) {
    const FillStart& sound = kFillStarts[id - 1];
    Signal signal(FillStartSamples(id), 0.0);
    for (size_t i = 0; i < sound.notes.size() && sound.notes[i] != 0; ++i)
        AddNote(signal, sound.voice, synth::Samples(sound.step * i), sound.notes[i]);
    synth::RemoveOffset(signal);
    synth::FadeEnds(signal, 0.002, 0.06);
    synth::ScaleToPeak(signal, kFillStartPeak);
    return signal;
}

// A soft major chord (4:5:6) with a gentle purr, all whole cycles of the clip.
Signal FillLoopSound() {
    Signal signal(kFillLoopSamples, 0.0);
    synth::AddCycles(signal, 24, 0.5, 0.0);
    synth::AddCycles(signal, 30, 0.35, 1.0);
    synth::AddCycles(signal, 36, 0.3, 2.0);
    synth::AddCycles(signal, 48, 0.1, 3.0);
    synth::PulseCycles(signal, 1, 0.35);
    synth::ScaleToPeak(signal, kLoopPeak);
    return signal;
}

// An airy hush: many whole-cycle partials around 1.5 kHz with fixed random phases.
Signal ClearLoopSound() {
    constexpr int kFirstCycles = 30;
    constexpr int kLastCycles = 170;
    constexpr int kCentreCycles = 70;
    Signal signal(kClearLoopSamples, 0.0);
    synth::Noise phases(0x5EED0036);
    for (int cycles = kFirstCycles; cycles <= kLastCycles; ++cycles) {
        const double distance = std::log(static_cast<double>(cycles) / kCentreCycles);
        synth::AddCycles(signal, cycles, std::exp(-distance * distance / 0.3), 3.2 * phases.Next());
    }
    synth::ScaleToPeak(signal, kLoopPeak);
    return signal;
}

// A swoosh: noise through a band that sweeps up, swelling and dying away.
Signal ClearStartSound() {
    Signal signal(kClearStartSamples, 0.0);
    synth::Noise noise(0x5EED0037);
    synth::AddSweptNoise(signal, noise, 250.0, 2500.0, 0.14, 1.0);
    synth::AddSweptNoise(signal, noise, 500.0, 3200.0, 0.18, 0.4);
    synth::RemoveOffset(signal);
    synth::FadeEnds(signal, 0.005, 0.03);
    synth::ScaleToPeak(signal, 0.6);
    return signal;
}

// A light wooden tick with a little body under it.
Signal ColourClickSound() {
    constexpr Partial kTick[] = {{1.0, 1.0, 45.0}, {2.7, 0.4, 80.0}};
    constexpr Partial kBody[] = {{1.0, 0.5, 40.0}};
    Signal signal(kColourClickSamples, 0.0);
    synth::AddStruckNote(signal, 0, 1600.0, kTick, 0.003);
    synth::AddStruckNote(signal, 0, 800.0, kBody, 0.003);
    synth::RemoveOffset(signal);
    synth::FadeEnds(signal, 0.002, 0.02);
    synth::ScaleToPeak(signal, 0.5);
    return signal;
}

WaveClip Clip16(int id, const Signal& signal) { return {id, WaveFileImage(synth::ToPcm16(signal), 16)}; }
WaveClip Clip8(int id, const Signal& signal) { return {id, WaveFileImage(synth::ToPcm8(signal), 8)}; }

}  // namespace

std::vector<WaveClip> MakeSounds() {
    std::vector<WaveClip> clips;
    for (int id = 1; id <= kFillStartCount; ++id)
        clips.push_back(id <= kLastWideFillStart ? Clip16(id, FillStartSound(id)) : Clip8(id, FillStartSound(id)));
    clips.push_back(Clip16(kFillLoopId, FillLoopSound()));
    clips.push_back(Clip16(kClearLoopId, ClearLoopSound()));
    clips.push_back(Clip16(kClearStartId, ClearStartSound()));
    clips.push_back(Clip16(kColourClickId, ColourClickSound()));
    return clips;
}
