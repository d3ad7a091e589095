// Fuzz target for LoadCOL: whatever a file holds, the page either loads as a
// whole 844 x 588 page that saves and loads back the same, or is refused and
// stays exactly as it was.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "page/load_pages.h"

namespace {

// Each input goes through a real file, because LoadCOL takes a path. The initializer makes a
// private folder and the paths once, and every run overwrites the same files in it. The page
// object is shared between runs, so a refused file is checked against whatever the previous inputs
// left there. A failed check aborts, which the fuzzer reports as a crash.
std::string folder;
std::string inputPath;
std::string savedPath;

// rmdir removes only an empty folder, so the files go first; an unlink of a file that was never
// made fails harmlessly. abort() skips atexit handlers, so the files stay behind after a failed
// check.
void RemoveFiles() {
    unlink(inputPath.c_str());
    unlink(savedPath.c_str());
    unlink(UnfinishedSavePath(savedPath.c_str()).c_str());
    rmdir(folder.c_str());
}

// Both headers, then the pixels if there are any. A page without pixels gives a shorter vector, so
// it never equals a loaded one.
std::vector<uint8_t> Snapshot(const LoadPages& page) {
    std::vector<uint8_t> bytes(kPageHeadersSize);
    std::memcpy(bytes.data(), &page.m_bmfhead, sizeof(page.m_bmfhead));
    std::memcpy(bytes.data() + sizeof(page.m_bmfhead), &page.m_bmp, sizeof(page.m_bmp));
    if (page.m_lpDib) bytes.insert(bytes.end(), page.m_lpDib.get(), page.m_lpDib.get() + kPagePixels);
    return bytes;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "page_file_fuzzer: %s\n", what);
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tw-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so pattern holds the real folder
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("page_file_fuzzer: mkdtemp");
        abort();
    }
    folder = pattern;
    inputPath = folder + "/input.t17";
    savedPath = folder + "/saved.t17";
    atexit(RemoveFiles);
    GetLoadPages().InitPalette();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* input = std::fopen(inputPath.c_str(), "wb");
    Require(input != nullptr, "cannot write the input file");
    // fclose is checked too, since buffered bytes may fail to reach the file only then.
    Require(std::fwrite(data, 1, size, input) == size && std::fclose(input) == 0, "cannot write the input file");

    LoadPages& page = GetLoadPages();
    const std::vector<uint8_t> before = Snapshot(page);
    if (!page.LoadCOL(inputPath.c_str())) {
        Require(Snapshot(page) == before, "a refused file changed the page");
        return 0;
    }
    const BITMAPINFOHEADER& info = page.m_bmp.bmiHeader;
    Require(page.m_lpDib != nullptr && info.biWidth == kPageWidth && info.biHeight == kPageHeight &&
                info.biBitCount == 8 && page.m_bmfhead.bfOffBits == kPageHeadersSize,
            "a loaded page is not an 844 x 588 8-bit page");
    const std::vector<uint8_t> loaded = Snapshot(page);
    Require(page.SaveBMP(savedPath.c_str()) == 1, "a loaded page did not save");
    // Loads into the same page object, so the comparison needs the snapshot taken before saving.
    Require(page.LoadCOL(savedPath.c_str()) == 1 && Snapshot(page) == loaded,
            "a saved page did not load back the same");
    return 0;
}
