// The 15-bit pseudo-random generator behind the fill's sound choice, seeded
// from the millisecond clock and again after every thousand draws.
#pragma once

#include <cstdint>

class RandomSource {
public:
    // Seeding reads the clock, which the platform installs only once the
    // entry point runs; so a new source seeds itself at its first draw.
    RandomSource() = default;

    // A value in [low, high]; needs high >= low. High bounds of 32767 or
    // more take two generator values, the first in the upper bits.
    int32_t Draw(int32_t low, int32_t high);
    // Seeds the generator with timeGetTime and starts counting draws anew.
    void Reseed();

private:
    int32_t drawCount = kDrawsPerSeed;
    static constexpr int32_t kDrawsPerSeed = 1000;
};

// The generator's single state word; seeding sets it.
void SeedGenerator(uint32_t seed);
// The next value, 0 ... 32767.
int32_t NextGeneratorValue();

extern RandomSource randomSource;
