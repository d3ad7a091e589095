// Where each arrow takes the highlight from each region: to the nearest
// region in that direction, with every region reachable from the start.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "page/region_map.h"

enum class Heading { Left, Right, Up, Down };

class RegionMoves {
public:
    // On a page of more regions than this, the arrows go over this many of the largest.
    static constexpr int32_t kMostRegions = 4096;

    // Moves between the regions of `map`, all of them reachable from `start`.
    void Build(const RegionMap& map, int32_t start);
    // The region the arrow leads to; `from` itself where nothing lies that way.
    int32_t From(int32_t from, Heading heading) const;

private:
    std::vector<std::array<int32_t, 4>> m_to;
};
