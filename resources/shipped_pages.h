// The blank pages that come with the program, built into the program file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The page file bytes of page `pageNumber` (0..5, the page set's order) as
// shipped; empty for any other number.
std::span<const uint8_t> ShippedPage(int pageNumber);
