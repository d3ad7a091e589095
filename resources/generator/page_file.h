// The page file of a blank page: an 8-bit "TW" bitmap with the program palette as its colour table.
#pragma once

#include <cstdint>
#include <vector>

// pixels: one palette index a pixel, PageCanvas size, top row first. The file stores rows bottom row
// first and carries the blank flag, so a fresh page counts as blank.
std::vector<uint8_t> BlankPageFileImage(const std::vector<uint8_t>& pixels);
