// Building blocks of the synthesized sounds.
#include "resources/generator/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Builds sounds as doubles at 22,050 samples a second. Callers start from a signal of zeros, and
// the adders mix notes, whole cycles or noise on top of what it already holds. The offset filter,
// fades and scaling then rewrite it in place, and a last step turns it into PCM bytes. Adding sets
// no limit on the sum, so values may pass 1 until the signal is scaled to its peak. Only Noise
// carries state from one call to the next.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHighestPartialHz = 10000.0;

// Climbs from 0 at 0 through 0.5 at 0.5 to 1 at 1, level at both ends. Between 1 and 2 it falls
// back to 0, which AddSweptNoise uses for its decay.
double RaisedCosine(double fraction) { return 0.5 - 0.5 * std::cos(std::numbers::pi * fraction); }

double Seconds(int sample) { return static_cast<double>(sample) / kSampleRate; }

}  // namespace

double NoteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Rounds to the nearest sample, so a product a hair under a whole number does not lose one: 0.08 s
// is 1764 samples.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Time runs from startSample, which must not be negative; a start beyond the end adds nothing. The
// note is cut off where the signal ends, so callers fade it.
void AddStruckNote(Signal& out, int startSample, double frequency, std::span<const Partial> partials,
                   double attackSeconds) {
    for (int n = startSample; n < static_cast<int>(out.size()); ++n) {
        const double t = Seconds(n - startSample);
        const double attack = t < attackSeconds ? RaisedCosine(t / attackSeconds) : 1.0;
        double sum = 0.0;
        for (const Partial& partial : partials) {
            const double hz = frequency * partial.ratio;
            // Note 96 is about 2093 Hz: its partial at ratio 2.76 (5777 Hz) sounds, the one at
            // 5.40 (11302 Hz) is dropped.
            if (hz >= kHighestPartialHz) continue;
            sum += partial.level * std::exp(-partial.decay * t) * std::sin(kTwoPi * hz * t);
        }
        out[n] += attack * sum;
    }
}

void AddBubble(Signal& out, int startSample, double lowHz, double highHz, double glideSeconds, double decay,
               double level) {
    constexpr double kAttackSeconds = 0.004;
    double phase = 0.0;
    for (int n = startSample; n < static_cast<int>(out.size()); ++n) {
        const double t = Seconds(n - startSample);
        const double glide = std::min(t / glideSeconds, 1.0);
        // Equal times give equal musical intervals: from 220 to 880 Hz the halfway pitch is 440.
        // Both frequencies and glideSeconds must be above zero.
        const double hz = lowHz * std::pow(highHz / lowHz, glide);
        const double attack = t < kAttackSeconds ? RaisedCosine(t / kAttackSeconds) : 1.0;
        out[n] += level * attack * std::exp(-decay * t) * std::sin(phase);
        // The phase is summed step by step because the pitch moves; sin(2 pi * hz * t) with a
        // changing hz would give the wrong pitch during the glide.
        phase += kTwoPi * hz / kSampleRate;
    }
}

void AddFmBell(Signal& out, int startSample, double frequency, double modulatorRatio, double index,
               double decay, double level) {
    constexpr double kAttackSeconds = 0.003;
    for (int n = startSample; n < static_cast<int>(out.size()); ++n) {
        const double t = Seconds(n - startSample);
        const double attack = t < kAttackSeconds ? RaisedCosine(t / kAttackSeconds) : 1.0;
        // With index 2.5 and decay 6, after 0.1 s the index is down to about 0.41 while the tone
        // still has 0.55 of its level.
        const double brightness = index * std::exp(-3.0 * decay * t);
        const double modulator = std::sin(kTwoPi * frequency * modulatorRatio * t);
        out[n] += level * attack * std::exp(-decay * t) * std::sin(kTwoPi * frequency * t + brightness * modulator);
    }
}

void AddCycles(Signal& out, int cycles, double level, double phase) {
    const double length = static_cast<double>(out.size());
    // The last sample lies one step short of a full turn, so the first sample of the next pass
    // carries on the wave. 24 cycles in 1095 samples make about 483 Hz.
    for (size_t n = 0; n < out.size(); ++n) out[n] += level * std::sin(kTwoPi * cycles * n / length + phase);
}

// The factor is 1 at the seam and lowest in mid-cycle: a depth of 0.35 dips to 0.65.
void PulseCycles(Signal& out, int cycles, double depth) {
    const double length = static_cast<double>(out.size());
    for (size_t n = 0; n < out.size(); ++n)
        out[n] *= 1.0 - depth * 0.5 * (1.0 - std::cos(kTwoPi * cycles * n / length));
}

// The seed must not be zero: shifts and XORs keep a zero state at zero, and every result would be
// -1.
double Noise::Next() {
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<double>(m_state) / 2147483647.5 - 1.0;
}

// The noise generator is shared by reference, so a second sweep continues the sequence instead of
// repeating the first one's samples.
void AddSweptNoise(Signal& out, Noise& noise, double fromHz, double toHz, double riseSeconds, double level) {
    // Two state-variable band-pass stages in a row, so the sweep is heard rather than plain hiss; the
    // centre stays far enough below the sample rate to keep them stable.
    constexpr double kDamping = 0.35;
    constexpr int kStages = 2;
    double low[kStages] = {};
    double band[kStages] = {};
    const double length = static_cast<double>(out.size());
    const double riseSamples = riseSeconds * kSampleRate;
    for (size_t n = 0; n < out.size(); ++n) {
        const double centre = fromHz * std::pow(toHz / fromHz, n / length);
        const double f = 2.0 * std::sin(std::numbers::pi * centre / kSampleRate);
        double sample = noise.Next();
        for (int stage = 0; stage < kStages; ++stage) {
            const double high = sample - low[stage] - kDamping * band[stage];
            band[stage] += f * high;
            low[stage] += f * band[stage];
            // The band output peaks at about 1 / kDamping at the centre; multiplying by kDamping
            // brings it back to about the input's level before the next stage.
            sample = kDamping * band[stage];
        }
        // The fall runs from 1 to 2 in RaisedCosine, so both halves meet at 1. The rise has to be
        // shorter than the signal for the fall to be heard.
        const double shape = n < riseSamples ? RaisedCosine(n / riseSamples)
                                             : RaisedCosine(1.0 + (n - riseSamples) / (length - riseSamples));
        out[n] += level * shape * sample;
    }
}

void RemoveOffset(Signal& signal) {
    constexpr double kPole = 0.995;  // about 18 Hz
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& sample : signal) {
        const double filtered = sample - previousIn + kPole * previousOut;
        // The unfiltered value must be saved before the sample is overwritten. A constant input of
        // 1 comes out as 1, 0.995, 0.990 and so on towards zero.
        previousIn = sample;
        previousOut = filtered;
        sample = filtered;
    }
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const int size = static_cast<int>(signal.size());
    // Limited to the signal's length, so a short sound gets overlapping fades rather than an index
    // out of range. A length of 0 skips its loop and the division in it.
    const int in = std::min(Samples(inSeconds), size);
    const int out = std::min(Samples(outSeconds), size);
    for (int n = 0; n < in; ++n) signal[n] *= RaisedCosine(static_cast<double>(n) / in);
    for (int n = 0; n < out; ++n) signal[size - 1 - n] *= RaisedCosine(static_cast<double>(n) / out);
}

void ScaleToPeak(Signal& signal, double peak) {
    double largest = 0.0;
    for (double sample : signal) largest = std::max(largest, std::abs(sample));
    // Silence stays silence; dividing by zero would fill the signal with NaN.
    if (largest == 0.0) return;
    for (double& sample : signal) sample *= peak / largest;
}

// Values land on 1 to 255, evenly around 128, and louder input is clipped: 0.7 becomes 128 + 89 =
// 217.
std::vector<uint8_t> ToPcm8(const Signal& signal) {
    std::vector<uint8_t> pcm;
    pcm.reserve(signal.size());
    for (double sample : signal)
        pcm.push_back(static_cast<uint8_t>(128 + std::clamp(std::lround(sample * 127.0), -127L, 127L)));
    return pcm;
}

std::vector<uint8_t> ToPcm16(const Signal& signal) {
    std::vector<uint8_t> pcm;
    pcm.reserve(2 * signal.size());
    for (double sample : signal) {
        const auto value = static_cast<int16_t>(std::clamp(std::lround(sample * 32767.0), -32767L, 32767L));
        // The unsigned copy keeps the two's complement bits, so the shift gives the plain high
        // byte for negative samples too. 0.3 becomes 9830, stored as 0x66, 0x26.
        const auto bits = static_cast<uint16_t>(value);
        pcm.push_back(static_cast<uint8_t>(bits & 0xFF));
        pcm.push_back(static_cast<uint8_t>(bits >> 8));
    }
    return pcm;
}

}  // namespace synth
