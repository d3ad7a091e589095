// The linear congruential generator and the ranged draw on top of it.
#include "audio/random_source.h"

#include "platform/kernel/kernel.h"

namespace {
uint32_t generatorState = 1;
}

void SeedGenerator(uint32_t seed) { generatorState = seed; }

int32_t NextGeneratorValue() {
    // Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on. From state 1 the new
    // state is 2745024, and its upper half yields 41.
    generatorState = generatorState * 214013u + 2531011u;
    return static_cast<int32_t>((generatorState >> 16) & 0x7FFF);
}

int32_t RandomSource::Draw(int32_t low, int32_t high) {
    // The count starts at the limit, so the very first draw seeds.
    if (++drawCount > kDrawsPerSeed) Reseed();
    int64_t r = NextGeneratorValue();
    if (high >= 32767) r = (r << 15) | NextGeneratorValue();
    // The span is 64-bit because wide bounds would overflow an int32_t.
    const int64_t span = int64_t{high} - low + 1;
    return static_cast<int32_t>(low + r % span);
}

void RandomSource::Reseed() {
    SeedGenerator(timeGetTime());
    drawCount = 0;
}
