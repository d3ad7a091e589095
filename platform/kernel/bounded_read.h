// Reading little-endian fields out of a byte range without ever leaving it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

// True when [offset, offset + length) lies inside a range of `size` bytes.
constexpr bool FitsIn(size_t size, size_t offset, size_t length) {
    return offset <= size && length <= size - offset;
}

// Copies a T from `offset`; false, leaving `out` alone, when it does not fit.
template <typename T>
bool ReadAt(const uint8_t* data, size_t size, size_t offset, T& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!data || !FitsIn(size, offset, sizeof(T))) return false;
    std::memcpy(&out, data + offset, sizeof(T));
    return true;
}

}  // namespace platform
