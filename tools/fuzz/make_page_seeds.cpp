// Writes the page file fuzzer's seeds into a folder: whole pages of both
// kinds, the starts of files that a reader must refuse, and the broken pages
// that the program keeps aside.
#include "tests/support/page_file_bytes.h"
#include "tools/fuzz/seed_folder.h"

using namespace page_file_bytes;

int main(int argc, char** argv) {
    const Bytes eightBit = EightBitPage(PatternPixels(), OwnColourTable(), 1);
    const Bytes blackFirst = OneBitPage(GridLine, RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0});
    const Bytes whiteFirst = OneBitPage(GridLine, RGBQUAD{255, 255, 255, 0}, RGBQUAD{0, 0, 0, 0});
    Bytes zeroWidth = eightBit;
    Put32(zeroWidth, kWidthAt, 0);
    return WriteSeedFolder(argc, argv, {
        {"eight_bit", eightBit},
        {"one_bit_black_first", blackFirst},
        {"one_bit_white_first", whiteFirst},
        {"one_bit_headers", Bytes(blackFirst.begin(), blackFirst.begin() + 62)},
        {"eight_bit_headers", Bytes(eightBit.begin(), eightBit.begin() + 1078)},
        {"plain_bitmap", AsPlainBitmap(Bytes(eightBit.begin(), eightBit.begin() + 1078))},
        {"zero_width", zeroWidth},
        {"truncated", Bytes(eightBit.begin(), eightBit.begin() + 5000)},
        {"empty", Bytes{}},
        {"not_a_page", Bytes(2000, 'x')},
    });
}
