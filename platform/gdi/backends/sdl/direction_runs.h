// A line split into runs of one writing direction, in the order they stand
// on the screen from left to right, as the Unicode bidi algorithm places them.
#pragma once

#include <cstddef>
#include <vector>

namespace platform::sdl {

struct DirectionRun {
    size_t begin = 0;  // code points of the line, [begin, end)
    size_t end = 0;
    bool rightToLeft = false;
};

// One run for a line without a right-to-left letter or mark, which never
// loads the bidi library; also one run, right to left when the line has
// such a letter, where that library cannot be had.
std::vector<DirectionRun> VisualRuns(const std::vector<char32_t>& points);

}  // namespace platform::sdl
