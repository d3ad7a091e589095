// The run-length form of 24-bit DIBs in the resource pack: the generator
// packs bitmaps with it, the program unpacks them when they are loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::pack {

// The run-length form of `dib`; empty when it is not a 24-bit DIB whose
// padding is all zeros, which then stays as it is.
std::vector<uint8_t> RunLengthDib(const std::vector<uint8_t>& dib);
// The DIB again, exactly `length` bytes; false, with `out` cleared, when the
// runs do not make such a DIB.
bool UnpackRunLengthDib(const uint8_t* data, size_t size, size_t length, std::vector<uint8_t>& out);
// The width and height of the DIB that the runs make, without making it;
// false when UnpackRunLengthDib would refuse them.
bool RunLengthDibSize(const uint8_t* data, size_t size, size_t length, int& width, int& height);

}  // namespace platform::pack
