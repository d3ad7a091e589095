// Writes a saved page into the pictures folder so that parents find the child's work as PNG files.
#include "page/page_picture.h"

#include <cstdio>
#include <cstring>

#include "diag/error_text.h"
#include "page/page_counter.h"
#include "page/page_titles.h"
#include "page/palette.h"
#include "platform/image/image.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/own_folder.h"
#include "platform/kernel/translation.h"
#include "platform/kernel/user_folders.h"

namespace {

int PageNumberOf(const char* pagePath) {
    for (int number = 0; number < kPageCount; ++number)
        if (std::strcmp(pagePath, pageFileNames[number]) == 0) return number;
    return -1;
}

// Paper that the child has not painted is no picture worth keeping; a
// cleared page keeps the picture it had before.
bool HasPaint(const LoadPages& page) {
    if (!page.m_lpDib || page.IsPageBlank()) return false;
    const BYTE* pixels = page.m_lpDib.get();
    for (DWORD i = 0; i < kPagePixels; ++i)
        if (pixels[i] != kOutlineIndex && pixels[i] < kBlankIndex) return true;
    return false;
}

void Complain(const std::string& picture, const std::string& why) {
    const std::string line = TranslatedWith("the picture %s was not written: %s", {picture, why});
    std::fprintf(stderr, "tintwell17: %s\n", line.c_str());
}

// Beside the picture, so that the rename that replaces it is atomic. No
// flush before the rename: the page file is the child's work and is
// flushed; the picture is a copy that the next save writes again.
bool WriteWhole(const std::string& picture, const std::vector<uint8_t>& bytes, std::string& why) {
    const size_t slash = picture.rfind('/');
    const DWORD error = platform::WriteFileInOwnFolder(picture.substr(0, slash), picture.substr(slash + 1), bytes);
    if (error != ERROR_SUCCESS) why = ErrorText(error);
    return error == ERROR_SUCCESS;
}

}  // namespace

std::string PagePicturePath(int pageNumber) {
    const std::string pictures = platform::UserPicturesFolder();
    if (pictures.empty()) return {};
    return pictures + "/" + kPicturesSubfolder + "/" + PageTitle(pageNumber) + ".png";
}

std::vector<uint8_t> PagePictureBytes(const LoadPages& page) {
    platform::PngColour colours[kColourTableSize];
    for (int i = 0; i < kColourTableSize; ++i) {
        const RGBQUAD& entry = page.m_bmp.bmiColors[i];
        colours[i] = {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
    }
    colours[kBlankIndex] = {255, 255, 255};  // white as on paper, as the printed page has it
    // The page buffer holds the bottom row first; a PNG starts at the top.
    std::vector<uint8_t> topFirst(kPagePixels);
    for (int y = 0; y < kPageHeight; ++y) {
        std::memcpy(&topFirst[static_cast<size_t>(y) * kPageWidth],
                    page.m_lpDib.get() + static_cast<size_t>(kPageHeight - 1 - y) * kPageWidth, kPageWidth);
    }
    return platform::EncodeIndexedPng(kPageWidth, kPageHeight, topFirst.data(), colours);
}

void ExportPagePicture(const LoadPages& page, const char* pagePath) {
    const int number = PageNumberOf(pagePath);
    if (number < 0 || !HasPaint(page)) return;
    const std::string picture = PagePicturePath(number);
    if (picture.empty()) {
        Complain("\"" + PageTitle(number) + ".png\"", Translated("there is no home folder"));
        return;
    }
    std::string why;
    if (!platform::MakeFolders(picture.substr(0, picture.rfind('/')), why)) {
        Complain(picture, why);
        return;
    }
    const std::vector<uint8_t> bytes = PagePictureBytes(page);
    if (bytes.empty()) {
        Complain(picture, Translated("it could not be encoded"));
        return;
    }
    if (!WriteWhole(picture, bytes, why)) Complain(picture, why);
}
