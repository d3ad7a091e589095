// Building blocks of the synthesized sounds: struck notes, bubbles, bells, seamless loops, noise, filters, level.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

constexpr int kSampleRate = 22050;

using Signal = std::vector<double>;

// Frequency of a MIDI note number (69 = A 440 Hz).
double NoteFrequency(int note);
int Samples(double seconds);

// One partial of a struck note: frequency ratio to the note, level, exponential decay rate (1/s).
struct Partial {
    double ratio;
    double level;
    double decay;
};

// Adds a struck note at startSample whose partials ring out; partials above 10 kHz are left out
// so that nothing folds back from beyond the sample rate's limit.
void AddStruckNote(Signal& out, int startSample, double frequency, std::span<const Partial> partials,
                   double attackSeconds);
// Adds a bubble: a sine whose pitch rises from lowHz to highHz over glideSeconds, then rings down.
void AddBubble(Signal& out, int startSample, double lowHz, double highHz, double glideSeconds, double decay,
               double level);
// Adds a bell: frequency modulation whose brightness fades faster than the tone.
void AddFmBell(Signal& out, int startSample, double frequency, double modulatorRatio, double index,
               double decay, double level);

// Adds a sine of a whole number of cycles over the signal's length, so the signal loops without a seam.
void AddCycles(Signal& out, int cycles, double level, double phase);
// Multiplies by 1 - depth / 2 * (1 - cos): a pulse of `cycles` whole periods, seamless like AddCycles.
void PulseCycles(Signal& out, int cycles, double depth);

// White noise from a fixed seed: the same sequence on every build.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed) {}
    double Next();  // -1 to 1

private:
    uint32_t m_state;
};

// Adds noise through a band-pass whose centre moves from fromHz to toHz (exponentially) over the
// signal, shaped by a rise over riseSeconds and a fall to the end.
void AddSweptNoise(Signal& out, Noise& noise, double fromHz, double toHz, double riseSeconds, double level);

// A gentle high-pass that takes out any offset from zero.
void RemoveOffset(Signal& signal);
// Raised-cosine fade in and out at the ends, so a sound neither starts nor stops with a click.
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);
// Scales the signal so that its largest magnitude is `peak` (full scale 1).
void ScaleToPeak(Signal& signal, double peak);

// PCM samples: 8-bit unsigned (silence 128) and 16-bit signed little-endian.
std::vector<uint8_t> ToPcm8(const Signal& signal);
std::vector<uint8_t> ToPcm16(const Signal& signal);

}  // namespace synth
