// Fuzz target for the import's picture path: whatever the bytes, reading them as a picture ends within its
// limits in a plain answer, and a picture that is read becomes a whole page of outline and paper. The reader
// runs as the import runs it, in a child process under limits (a memory error there still counts, through
// the sanitizer's death callback); the line art is made here, where the fuzzer sees what it reaches. Only
// small pictures are taken: a raster over a megapixel is passed over before it is decoded.
#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "import/line_art.h"
#include "page/load_pages.h"
#include "page/palette.h"
#include "platform/image/image.h"
#include "platform/kernel/limited_work.h"

// After the program's own headers: glib defines TRUE and FALSE as macros.
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

constexpr int64_t kLargestRaster = 1'000'000;
constexpr platform::WorkLimits kLimits{2, 10, size_t{512} << 20};

std::string folder;
std::string inputPath;
volatile int* childDied = nullptr;  // shared with the children

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "picture_fuzz: %s\n", what);
    abort();
}

void RemoveFiles() {
    unlink(inputPath.c_str());
    rmdir(folder.c_str());
}

void NoteChildDied() { *childDied = 1; }

struct Header {
    int problem;
    int width;
    int height;
};

// In the child: the picture, or its problem, as bytes.
std::vector<uint8_t> Read() {
    __sanitizer_set_death_callback(NoteChildDied);
    int width = 0, height = 0;
    if (gdk_pixbuf_get_file_info(inputPath.c_str(), &width, &height) &&
        static_cast<int64_t>(width) * height > kLargestRaster)
        return {};
    const platform::PictureRead read =
        platform::ReadPicture(inputPath, kPageWidth - 2 * kFrameWidth, kPageHeight - 2 * kFrameWidth);
    const Header header{static_cast<int>(read.problem), read.picture.width, read.picture.height};
    std::vector<uint8_t> bytes(sizeof header);
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.insert(bytes.end(), read.picture.rgba.begin(), read.picture.rgba.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tw-picture-fuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a folder for the input");
    folder = pattern;
    inputPath = folder + "/input";
    atexit(RemoveFiles);
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "no shared memory");
    childDied = static_cast<int*>(shared);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* input = std::fopen(inputPath.c_str(), "wb");
    Require(input != nullptr, "cannot write the input file");
    Require(std::fwrite(data, 1, size, input) == size && std::fclose(input) == 0, "cannot write the input file");

    *childDied = 0;
    const platform::WorkResult work = platform::RunWithinLimits(kLimits, Read);
    Require(*childDied == 0, "the reader broke a sanitizer's rule in the child (its report went to /dev/null)");
    if (work.end != platform::WorkEnd::Done || work.bytes.empty()) return 0;
    Header header{};
    Require(work.bytes.size() >= sizeof header, "a short answer");
    std::memcpy(&header, work.bytes.data(), sizeof header);
    if (header.problem != static_cast<int>(platform::PictureProblem::None)) {
        Require(header.problem > 0 && header.problem <= static_cast<int>(platform::PictureProblem::TooLarge),
                "a problem that is none of the reader's");
        return 0;
    }
    platform::RgbaPicture picture{header.width, header.height, {}};
    Require(header.width > 0 && header.height > 0, "a picture without pixels");
    Require(work.bytes.size() - sizeof header == static_cast<size_t>(header.width) * header.height * 4,
            "pixels that do not match the size");
    picture.rgba.assign(work.bytes.begin() + sizeof header, work.bytes.end());

    const LineArt art = MakeLineArt(picture);
    if (art.problem != LineArtProblem::None) return 0;
    Require(art.indices.size() == static_cast<size_t>(kPagePixels), "line art that is not a whole page");
    for (uint8_t index : art.indices)
        Require(index == kOutlineIndex || index == kBlankIndex, "line art of something but outline and paper");
    return 0;
}
