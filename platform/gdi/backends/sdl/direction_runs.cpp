// Direction runs by fribidi's bidi algorithm. SDL_ttf shapes a whole line in
// one direction, so a number or a Latin name inside an Arabic or Hebrew line
// is drawn as a run of its own. fribidi is loaded on the first line that
// needs it: a program that never shows such a line never maps it.
#include "platform/gdi/backends/sdl/direction_runs.h"

#include <dlfcn.h>
#include <fribidi.h>

#include <algorithm>

namespace platform::sdl {

namespace {

struct Fribidi {
    decltype(&fribidi_get_bidi_types) bidiTypes = nullptr;
    decltype(&fribidi_get_bracket_types) bracketTypes = nullptr;
    decltype(&fribidi_get_par_embedding_levels_ex) levels = nullptr;
    decltype(&fribidi_reorder_line) reorderLine = nullptr;
};

// Null when the library or one of its functions is missing.
const Fribidi* LoadedFribidi() {
    static const Fribidi* loaded = [] () -> const Fribidi* {
        void* library = dlopen("libfribidi.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static Fribidi found;
        found.bidiTypes = reinterpret_cast<decltype(found.bidiTypes)>(dlsym(library, "fribidi_get_bidi_types"));
        found.bracketTypes =
            reinterpret_cast<decltype(found.bracketTypes)>(dlsym(library, "fribidi_get_bracket_types"));
        found.levels =
            reinterpret_cast<decltype(found.levels)>(dlsym(library, "fribidi_get_par_embedding_levels_ex"));
        found.reorderLine = reinterpret_cast<decltype(found.reorderLine)>(dlsym(library, "fribidi_reorder_line"));
        if (!found.bidiTypes || !found.bracketTypes || !found.levels || !found.reorderLine) return nullptr;
        return &found;
    }();
    return loaded;
}

// The blocks of the scripts written right to left, and the marks that turn
// a piece of a line that way: only such a line can have more than one run.
bool TurnsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x061C || c == 0x200F ||
           c == 0x202B || c == 0x202E || c == 0x2067;
}

// Rule L2 on whole runs: from the highest level down to the lowest odd one,
// every stretch of runs at that level or above turns round.
void ToVisualOrder(std::vector<DirectionRun>& runs, const std::vector<FriBidiLevel>& runLevels) {
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const FriBidiLevel highest = *std::max_element(runLevels.begin(), runLevels.end());
    FriBidiLevel lowestOdd = highest + 1;
    for (FriBidiLevel level : runLevels)
        if (level % 2 && level < lowestOdd) lowestOdd = level;
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    std::vector<DirectionRun> visual;
    for (size_t i : order) visual.push_back(runs[i]);
    runs = std::move(visual);
}

}  // namespace

std::vector<DirectionRun> VisualRuns(const std::vector<char32_t>& points) {
    const bool turns = std::any_of(points.begin(), points.end(), TurnsRightToLeft);
    const Fribidi* fribidi = turns ? LoadedFribidi() : nullptr;
    if (!fribidi || points.empty()) return {DirectionRun{0, points.size(), turns}};

    const std::vector<FriBidiChar> text(points.begin(), points.end());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    fribidi->bidiTypes(text.data(), length, types.data());
    fribidi->bracketTypes(text.data(), length, types.data(), brackets.data());
    // The line's own first strong letter sets its direction.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi->levels(types.data(), brackets.data(), length, &direction, levels.data()) ||
        !fribidi->reorderLine(0, types.data(), length, 0, direction, levels.data(), nullptr, nullptr))
        return {DirectionRun{0, points.size(), true}};

    std::vector<DirectionRun> runs;
    std::vector<FriBidiLevel> runLevels;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (runs.empty() || levels[i] != runLevels.back()) {
            runs.push_back(DirectionRun{i, i, levels[i] % 2 == 1});
            runLevels.push_back(levels[i]);
        }
        runs.back().end = i + 1;
    }
    ToVisualOrder(runs, runLevels);
    return runs;
}

}  // namespace platform::sdl
