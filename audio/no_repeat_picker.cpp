// The no-repeat choice: a random first guess, then a walk upward to the next
// free id, and a new cycle once every id has been used.
#include "audio/no_repeat_picker.h"

#include <algorithm>

#include "audio/random_source.h"

int32_t NoRepeatPicker::Pick(int32_t low, int32_t high) {
    int32_t c = randomSource.Draw(low, high);
    if (usedFlags[c] == 0) {
        usedFlags[c] = 1;
        return c;
    }
    const int32_t first = c;
    for (;;) {
        if (++c > high) c = 1;
        if (c == first) {
            Reset();
            while (c == first) c = randomSource.Draw(low, high);
        }
        if (usedFlags[c] == 0) {
            usedFlags[c] = 1;
            return c;
        }
    }
}

void NoRepeatPicker::Reset() { std::fill(usedFlags.begin(), usedFlags.end(), 0); }
