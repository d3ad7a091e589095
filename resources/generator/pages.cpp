// The six coloring pages that come with the program, in page order.
#include "resources/generator/pages.h"

#include "resources/generator/page_art.h"
#include "resources/generator/page_file.h"
#include "resources/generator/page_mend.h"

namespace {

struct PageArt {
    const char* fileName;
    void (*draw)(PageCanvas&);
};

// The number in a file name is the page's title strip.
constexpr PageArt kPages[] = {
    {"p0004.t17", DrawHappyFarm}, {"p0008.t17", DrawUnderTheSea}, {"p0009.t17", DrawSpaceTrip},
    {"p0016.t17", DrawDinoPark},  {"p0037.t17", DrawTheCastle},   {"p0000.t17", DrawMyGarden},
};

}  // namespace

std::vector<PageFile> MakePages() {
    std::vector<PageFile> pages;
    for (const PageArt& art : kPages) {
        PageCanvas canvas;
        art.draw(canvas);
        std::vector<uint8_t> pixels = canvas.Indices();
        MendLineArt(pixels);
        pages.push_back({art.fileName, BlankPageFileImage(pixels)});
    }
    return pages;
}
