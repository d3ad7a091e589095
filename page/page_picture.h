// The coloured page as an ordinary picture: "<title>.png" in the user's pictures folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "page/load_pages.h"

// The folder, inside the pictures folder, that holds the program's pictures.
constexpr const char* kPicturesSubfolder = "Tintwell 17";

// Called after each page save that succeeded. When `pagePath` is one of the
// six pages and the page has paint on it, writes the page as a PNG named
// after its title, replacing that picture whole. A picture that cannot be
// written costs one line on stderr and nothing else.
void ExportPagePicture(const LoadPages& page, const char* pagePath);

// The page's PNG: its own pixels at 844 x 588, blank paper white.
std::vector<uint8_t> PagePictureBytes(const LoadPages& page);

// Where ExportPagePicture puts page `pageNumber`'s picture; empty when there
// is no home folder.
std::string PagePicturePath(int pageNumber);
