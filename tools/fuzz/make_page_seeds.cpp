// Writes the page file fuzzer's seeds into a folder: whole pages of both
// kinds, and the starts of files that a reader must refuse.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tests/support/page_file_bytes.h"

using namespace page_file_bytes;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    mkdir(folder.c_str(), 0755);
    const Bytes eightBit = EightBitPage(PatternPixels(), OwnColourTable(), 1);
    const Bytes blackFirst = OneBitPage(GridLine, RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0});
    const Bytes whiteFirst = OneBitPage(GridLine, RGBQUAD{255, 255, 255, 0}, RGBQUAD{0, 0, 0, 0});
    const struct {
        const char* name;
        Bytes bytes;
    } seeds[] = {
        {"eight_bit", eightBit},
        {"one_bit_black_first", blackFirst},
        {"one_bit_white_first", whiteFirst},
        {"one_bit_headers", Bytes(blackFirst.begin(), blackFirst.begin() + 62)},
        {"eight_bit_headers", Bytes(eightBit.begin(), eightBit.begin() + 1078)},
        {"plain_bitmap", AsPlainBitmap(Bytes(eightBit.begin(), eightBit.begin() + 1078))},
    };
    for (const auto& seed : seeds) {
        if (!WriteBytes(folder + "/" + seed.name, seed.bytes)) {
            std::fprintf(stderr, "%s: cannot write %s/%s\n", argv[0], folder.c_str(), seed.name);
            return 1;
        }
    }
    return 0;
}
