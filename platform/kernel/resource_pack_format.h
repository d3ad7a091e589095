// The layout of the resource pack: written by the resource generator at build
// time, read by the program's resource services at run time.
#pragma once

#include <bit>
#include <cstdint>

namespace platform::pack {

static_assert(std::endian::native == std::endian::little, "the pack is read in place as little-endian");

constexpr char kMagic[4] = {'T', 'W', 'R', 'P'};
constexpr uint32_t kVersion = 2;
// Every entry's data starts on this boundary, so a locked resource can be
// read in place.
constexpr uint32_t kDataAlignment = 8;

// At offset 0. Offsets everywhere count from the pack's first byte.
struct Header {
    char magic[4];
    uint32_t version;
    uint32_t packSize;      // the whole pack, header included
    uint32_t entryCount;
    uint32_t entriesOffset; // entryCount Entry records follow here
};
static_assert(sizeof(Header) == 20);

// A resource is keyed by its type and its name, each either an integer id or
// a text (stored in capitals, without a terminating zero).
struct Entry {
    uint32_t typeId;         // 0 when the type has a name
    uint32_t typeNameOffset;
    uint32_t typeNameLength;
    uint32_t id;             // 0 when the resource has a name
    uint32_t nameOffset;
    uint32_t nameLength;
    uint32_t dataOffset;
    uint32_t dataLength;     // the bytes stored in the pack
    uint32_t encoding;       // how they are stored: kStoredAsIs or kRunLengthDib
    uint32_t decodedLength;  // the resource's own length; only when encoded
};
static_assert(sizeof(Entry) == 40);

constexpr uint32_t kStoredAsIs = 0;
// A 24-bit DIB whose info header is stored as it is and whose rows, each
// padded with zeros to four bytes, are runs of pixels: a count byte c, then
// either one pixel for c - 127 copies (c >= 128) or c + 1 pixels as they are.
constexpr uint32_t kRunLengthDib = 1;

}  // namespace platform::pack
