// The music generator, a build tool: writes the background music file,
// format 1 with 480 ticks a quarter note, to the path it is given.
#include <cstdio>

#include "resources/music/arrangement.h"
#include "resources/music/notation.h"
#include "resources/music/smf_bytes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.mid\n", argv[0]);
        return 2;
    }
    const smf::Bytes file = smf::File(1, music::kTicksPerQuarter, music::ArrangeTracks());
    if (!smf::WriteFile(argv[1], file)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
