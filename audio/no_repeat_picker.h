// Hands out the fill-start sound ids in random order, none twice until the
// whole set has been used.
#pragma once

#include <cstdint>
#include <vector>

class NoRepeatPicker {
public:
    // An id in [low, high]; needs low = 1 and 2 <= high <= 34.
    int32_t Pick(int32_t low, int32_t high);
    // Forgets the current cycle, as at process start.
    void Reset();

    // usedFlags[i] is 1 when id i was handed out in the current cycle.
    std::vector<int32_t> usedFlags = std::vector<int32_t>(kFlagCount, 0);

private:
    static constexpr int kFlagCount = 35;
};

extern NoRepeatPicker noRepeatPicker;
