// Sets a page's own title in the title font with an outline, and draws it on the blank strip of its colour.
#include "screen/own_title_strip.h"

#include <algorithm>
#include <cmath>

#include "page/title_names.h"
#include "platform/gdi/text_drawing.h"
#include "screen/screen_geometry.h"

HBITMAP hbmBlankTitles = nullptr;

namespace {

// As the shipped strips: the room between the two stars, the type sizes in
// pixels a letter is high, and the outline's reach beyond the letters.
constexpr int kTitleRoom = 141;
constexpr int kLargestEm = 21;
constexpr int kSmallestEm = 13;
constexpr double kOutlineReach = 3.0;
constexpr const char* kTitleFace = "comfortaa";
// The title font's cell, ascent and descent, is this many of its type size.
constexpr double kCellPerEm = 1.115;

constexpr COLORREF kInk = RGB(0x33, 0x26, 0x4D);
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);

// The letters with room round them for the outline.
platform::TextMask Padded(const platform::TextMask& letters, int pad) {
    platform::TextMask out{letters.width + 2 * pad, letters.height + 2 * pad, letters.baseline + pad, {}};
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < letters.height; ++y)
        std::copy_n(&letters.alpha[static_cast<size_t>(y) * letters.width], letters.width,
                    &out.alpha[static_cast<size_t>(y + pad) * out.width + pad]);
    return out;
}

// The letters grown by kOutlineReach all round, the edge of the reach soft.
platform::TextMask Outline(const platform::TextMask& letters) {
    platform::TextMask out = letters;
    const int reach = static_cast<int>(std::ceil(kOutlineReach));
    for (int y = 0; y < letters.height; ++y)
        for (int x = 0; x < letters.width; ++x) {
            int most = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= letters.width || ny >= letters.height) continue;
                    const double weight = std::clamp(kOutlineReach + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    most = std::max(most, static_cast<int>(letters.alpha[static_cast<size_t>(ny) * letters.width + nx] * weight));
                }
            out.alpha[static_cast<size_t>(y) * letters.width + x] = static_cast<uint8_t>(most);
        }
    return out;
}

SetTitle SetAt(const std::string& text, int em) {
    const int pad = static_cast<int>(std::ceil(kOutlineReach)) + 1;
    const platform::TextMask letters = platform::CurrentTextRasterizer().Render(
        kTitleFace, static_cast<int>(std::ceil(em * kCellPerEm)), true, text);
    SetTitle set;
    set.letters = Padded(letters, pad);
    set.outline = Outline(set.letters);
    set.emPixels = em;
    set.shown = text;
    return set;
}

struct InkBox {
    int left, top, right, bottom;  // right and bottom just outside; right 0 when there is no ink
};

InkBox InkOf(const platform::TextMask& mask) {
    InkBox box{mask.width, mask.height, 0, 0};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.alpha[static_cast<size_t>(y) * mask.width + x]) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

bool Fits(const SetTitle& set) {
    const InkBox ink = InkOf(set.outline);
    return ink.right - ink.left <= kTitleRoom;
}

// The title to its last whole word that fits with an ellipsis after it.
std::string Shortened(const std::string& title) {
    for (size_t end = title.rfind(' '); end != std::string::npos && end > 0; end = title.rfind(' ', end - 1)) {
        const std::string shorter = title.substr(0, end) + "\xE2\x80\xA6";
        if (Fits(SetAt(shorter, kSmallestEm))) return shorter;
    }
    return "\xE2\x80\xA6";
}

}  // namespace

SetTitle SetOwnTitle(const std::string& title) {
    for (int em = kLargestEm; em >= kSmallestEm; --em) {
        SetTitle set = SetAt(title, em);
        if (Fits(set)) return set;
    }
    return SetAt(Shortened(title), kSmallestEm);
}

void DrawOwnTitleStrip(HDC target, int32_t titleIndex, const std::string& title) {
    HDC strips = CreateCompatibleDC(target);
    SelectObject(strips, hbmBlankTitles);
    BitBlt(target, kTitleStripX, kTitleStripY, kTitleStripWidth, kTitleStripHeight, strips, 0,
           kTitleStripHeight * (titleIndex % kTitleStripColours), SRCCOPY);
    DeleteDC(strips);

    // Cached: the strip is drawn again with every paint of the screen.
    static std::string setFor;
    static SetTitle set;
    if (setFor != title || set.emPixels == 0) {
        set = SetOwnTitle(title);
        setFor = title;
    }
    // Centred on its ink, up and down as across.
    const InkBox ink = InkOf(set.outline);
    if (ink.right == 0) return;
    const int x = kTitleStripX + (kTitleStripWidth - (ink.right - ink.left)) / 2 - ink.left;
    const int y = kTitleStripY + (kTitleStripHeight - (ink.bottom - ink.top)) / 2 - ink.top;
    platform::gdi::DrawTextMask(target, x, y, set.outline, kInk);
    platform::gdi::DrawTextMask(target, x, y, set.letters, kPaper);
}
