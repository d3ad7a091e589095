// The real faces, noting every line asked for, for the tests that check the
// words drawn at run time; with `blank`, the same lines take their room but
// have no ink.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"

class NotingRasterizer final : public platform::TextRasterizer {
public:
    using Line = std::tuple<std::string, int, bool, std::string>;

    platform::TextMask Render(const std::string& face, int pixelHeight, bool bold, const std::string& utf8) override {
        platform::TextMask mask = platform::sdl::TtfTextRasterizer().Render(face, pixelHeight, bold, utf8);
        if (blank) std::fill(mask.alpha.begin(), mask.alpha.end(), 0);
        else lines.emplace(face, pixelHeight, bold, utf8);
        return mask;
    }

    bool blank = false;
    std::set<Line> lines;
};
