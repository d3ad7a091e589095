// The nearest region in a direction, measured from the region's middle point
// to the other's middle and to the band it spans, and the few moves changed
// so that no region is left out.
#include "page/region_moves.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// Off to the side counts three times: a region that spans the line ahead
// wins over a nearer one far to the side.
constexpr int64_t kAsideWeight = 3;
constexpr int64_t kNone = std::numeric_limits<int64_t>::max();

// How far `to`'s middle lies ahead of `from` going `heading`.
int64_t Ahead(POINT from, const PageRegion& to, Heading heading) {
    switch (heading) {
        case Heading::Left: return from.x - to.middle.x;
        case Heading::Right: return to.middle.x - from.x;
        case Heading::Up: return from.y - to.middle.y;
        case Heading::Down: return to.middle.y - from.y;
    }
    return 0;
}

// How far `from` lies beside the band that `to` spans across the heading;
// 0 inside it.
int64_t Aside(POINT from, const PageRegion& to, Heading heading) {
    const bool alongX = heading == Heading::Left || heading == Heading::Right;
    const int64_t at = alongX ? from.y : from.x;
    const int64_t low = alongX ? to.bounds.top : to.bounds.left;
    const int64_t high = (alongX ? to.bounds.bottom : to.bounds.right) - 1;
    return at < low ? low - at : at > high ? at - high : 0;
}

int64_t Score(POINT from, const PageRegion& to, Heading heading) {
    const int64_t ahead = Ahead(from, to, heading);
    return ahead > 0 ? ahead + kAsideWeight * Aside(from, to, heading) : kNone;
}

constexpr Heading kHeadings[] = {Heading::Left, Heading::Right, Heading::Up, Heading::Down};

}  // namespace

void RegionMoves::Build(const RegionMap& map, int32_t start) {
    const int32_t count = map.Count();
    m_to.assign(static_cast<size_t>(count), {-1, -1, -1, -1});
    if (count == 0) return;
    auto middle = [&](int32_t i) { return map.Region(i).middle; };

    // A page of dust (a picture that is not line art) has regions by the
    // hundred thousand: the arrows go over the largest few thousand, which
    // bounds the time a page takes.
    std::vector<int32_t> chosen(static_cast<size_t>(count));
    std::iota(chosen.begin(), chosen.end(), 0);
    if (count > kMostRegions) {
        std::nth_element(chosen.begin(), chosen.begin() + kMostRegions, chosen.end(), [&](int32_t a, int32_t b) {
            const int32_t sa = map.Region(a).size, sb = map.Region(b).size;
            return sa != sb ? sa > sb : a < b;
        });
        chosen.resize(kMostRegions);
        if (std::find(chosen.begin(), chosen.end(), start) == chosen.end()) chosen.back() = start;
    }
    const auto chosenCount = static_cast<int32_t>(chosen.size());

    // Regions in order along each axis, so that a search walks outwards and
    // stops once the distance ahead alone is worse than the best found.
    std::vector<int32_t> byX = chosen, byY = chosen;
    std::sort(byX.begin(), byX.end(), [&](int32_t a, int32_t b) { return middle(a).x < middle(b).x; });
    std::sort(byY.begin(), byY.end(), [&](int32_t a, int32_t b) { return middle(a).y < middle(b).y; });
    std::vector<int32_t> placeX(static_cast<size_t>(count)), placeY(static_cast<size_t>(count));
    for (int32_t i = 0; i < chosenCount; ++i) {
        placeX[static_cast<size_t>(byX[static_cast<size_t>(i)])] = i;
        placeY[static_cast<size_t>(byY[static_cast<size_t>(i)])] = i;
    }

    for (int32_t from : chosen)
        for (Heading heading : kHeadings) {
            const bool alongX = heading == Heading::Left || heading == Heading::Right;
            const bool forward = heading == Heading::Right || heading == Heading::Down;
            const std::vector<int32_t>& order = alongX ? byX : byY;
            const int32_t step = forward ? 1 : -1;
            int64_t best = kNone;
            int32_t bestTo = -1;
            for (int32_t at = (alongX ? placeX : placeY)[static_cast<size_t>(from)] + step;
                 at >= 0 && at < chosenCount; at += step) {
                const int32_t to = order[static_cast<size_t>(at)];
                if (Ahead(middle(from), map.Region(to), heading) >= best) break;
                const int64_t score = Score(middle(from), map.Region(to), heading);
                if (score < best || (score == best && to < bestTo)) {
                    best = score;
                    bestTo = to;
                }
            }
            m_to[static_cast<size_t>(from)][static_cast<size_t>(heading)] = bestTo;
        }

    // A region that no chain of arrows reaches goes on the way between the
    // reachable region nearest to it and where that region's arrow led.
    std::vector<bool> reached(static_cast<size_t>(count), false);
    std::vector<int32_t> pending;
    auto reach = [&](int32_t from) {
        if (reached[static_cast<size_t>(from)]) return;
        reached[static_cast<size_t>(from)] = true;
        pending.push_back(from);
        while (!pending.empty()) {
            const int32_t at = pending.back();
            pending.pop_back();
            for (int32_t to : m_to[static_cast<size_t>(at)])
                if (to >= 0 && !reached[static_cast<size_t>(to)]) {
                    reached[static_cast<size_t>(to)] = true;
                    pending.push_back(to);
                }
        }
    };
    reach(start);
    for (int32_t left : chosen) {
        if (reached[static_cast<size_t>(left)]) continue;
        int64_t best = kNone;
        int32_t bestFrom = -1;
        Heading bestHeading = Heading::Left;
        for (int32_t from : chosen) {
            if (!reached[static_cast<size_t>(from)]) continue;
            for (Heading heading : kHeadings) {
                const int64_t score = Score(middle(from), map.Region(left), heading);
                if (score < best) {
                    best = score;
                    bestFrom = from;
                    bestHeading = heading;
                }
            }
        }
        if (bestFrom < 0) continue;  // two regions cannot share a middle point
        const auto h = static_cast<size_t>(bestHeading);
        const int32_t onward = m_to[static_cast<size_t>(bestFrom)][h];
        m_to[static_cast<size_t>(bestFrom)][h] = left;
        if (onward >= 0) m_to[static_cast<size_t>(left)][h] = onward;
        reach(left);
    }
}

int32_t RegionMoves::From(int32_t from, Heading heading) const {
    if (from < 0 || static_cast<size_t>(from) >= m_to.size()) return from;
    const int32_t to = m_to[static_cast<size_t>(from)][static_cast<size_t>(heading)];
    return to < 0 ? from : to;
}
