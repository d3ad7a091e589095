// The resource pack's writer.
#include "resources/generator/pack_writer.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

#include "platform/kernel/resource_pack_format.h"
#include "platform/kernel/run_length_dib.h"

// Collects resources under unique pairs of type and name, then lays them out in one buffer:
// header, entry table, then names and data. Named turns text into capitals, so names differing
// only in case count as the same key. Bytes leaves room for the header and table, appends each
// item's strings and data behind them, and fills in the front last, when the offsets and the total
// size are known. Entries keep the order of the Add calls.
ResourceKey ResourceKey::Named(const std::string& name) {
    ResourceKey key;
    // The cast keeps characters above 127 from reaching toupper as negative values, which is
    // undefined.
    for (char c : name) key.name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// Both the id and the text of both keys must match for a clash. The check throws before anything
// is stored, so the items already added are unchanged.
void PackWriter::Add(const ResourceKey& type, const ResourceKey& name, std::vector<uint8_t> data) {
    for (const Item& item : m_items) {
        if (item.type.id == type.id && item.type.name == type.name && item.name.id == name.id &&
            item.name.name == name.name)
            throw std::logic_error("two resources with the same key: " + name.name + std::to_string(name.id));
    }
    m_items.push_back({type, name, std::move(data)});
}

namespace {

constexpr uint32_t kBitmapType = 2;

// Overwrites bytes that already exist and never grows the buffer: at + sizeof(T) must lie within
// it, and T must be plain data that can be copied bytewise.
template <typename T>
void Put(std::vector<uint8_t>& out, size_t at, const T& value) {
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Pads with zeros up to the alignment and returns where the bytes begin: at size 45 with alignment
// 4, three zeros go in and 48 is returned. Alignment 1 adds no padding. The source must not lie
// inside out, since growing may move it.
uint32_t Append(std::vector<uint8_t>& out, const void* bytes, size_t length, size_t alignment) {
    while (out.size() % alignment) out.push_back(0);
    const size_t at = out.size();
    const auto* begin = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), begin, begin + length);
    return static_cast<uint32_t>(at);
}

}  // namespace

std::vector<uint8_t> PackWriter::Bytes() const {
    using platform::pack::Entry;
    using platform::pack::Header;
    std::vector<uint8_t> out(sizeof(Header) + m_items.size() * sizeof(Entry));
    std::vector<Entry> entries;
    // Every key first, the data after: finding a resource then reads the
    // few pages of keys and no page of another resource's data.
    for (const Item& item : m_items) {
        Entry entry{};
        entry.typeId = item.type.id;
        entry.typeNameLength = static_cast<uint32_t>(item.type.name.size());
        entry.typeNameOffset = Append(out, item.type.name.data(), item.type.name.size(), 1);
        entry.id = item.name.id;
        entry.nameLength = static_cast<uint32_t>(item.name.name.size());
        entry.nameOffset = Append(out, item.name.name.data(), item.name.name.size(), 1);
        entries.push_back(entry);
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        Entry& entry = entries[i];
        // Bitmaps go in as runs of pixels where that is smaller: most of
        // their pixels repeat the one before.
        std::vector<uint8_t> runs;
        if (item.type.id == kBitmapType) runs = platform::pack::RunLengthDib(item.data);
        const bool packed = !runs.empty() && runs.size() < item.data.size();
        const std::vector<uint8_t>& stored = packed ? runs : item.data;
        entry.encoding = packed ? platform::pack::kRunLengthDib : platform::pack::kStoredAsIs;
        entry.decodedLength = packed ? static_cast<uint32_t>(item.data.size()) : 0;
        entry.dataLength = static_cast<uint32_t>(stored.size());
        entry.dataOffset = Append(out, stored.data(), stored.size(), platform::pack::kDataAlignment);
    }
    Header header{};
    std::memcpy(header.magic, platform::pack::kMagic, sizeof(header.magic));
    header.version = platform::pack::kVersion;
    header.packSize = static_cast<uint32_t>(out.size());
    header.entryCount = static_cast<uint32_t>(entries.size());
    header.entriesOffset = sizeof(Header);
    Put(out, 0, header);
    for (size_t i = 0; i < entries.size(); ++i) Put(out, sizeof(Header) + i * sizeof(Entry), entries[i]);
    return out;
}
