// Builds the resource pack: every resource under its type and name or id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A type or a resource name: an integer id, or a text (kept in capitals).
struct ResourceKey {
    uint32_t id = 0;
    std::string name;
    static ResourceKey Id(uint32_t id) { return {id, {}}; }
    static ResourceKey Named(const std::string& name);
};

class PackWriter {
public:
    void Add(const ResourceKey& type, const ResourceKey& name, std::vector<uint8_t> data);
    // The whole pack in the layout that the program's resource services read.
    std::vector<uint8_t> Bytes() const;

private:
    struct Item {
        ResourceKey type;
        ResourceKey name;
        std::vector<uint8_t> data;
    };
    std::vector<Item> m_items;
};
