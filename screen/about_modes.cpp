// The lines of the modes that are on, in the about box's small print.
#include "screen/about_modes.h"

#include "screen/font_set.h"

namespace {

// Left of the OK button and below the list of keys.
constexpr int kLeft = 10;
constexpr int kTop = 292;
constexpr int kLineHeight = 14;
constexpr int kSmallPrint = 0;  // 8 points
constexpr COLORREF kInk = RGB(51, 38, 77);  // the box's own text colour

std::vector<std::string> modeLines;

}  // namespace

void SetAboutModes(std::vector<std::string> lines) { modeLines = std::move(lines); }

void DrawAboutModes(HDC dc) {
    if (modeLines.empty()) return;
    HGDIOBJ before = SelectObject(dc, arialBoldFonts.GetFont(kSmallPrint));
    SetBkMode(dc, TRANSPARENT);
    const COLORREF ink = SetTextColor(dc, kInk);
    int y = kTop;
    for (const std::string& line : modeLines) {
        TextOutA(dc, kLeft, y, line.c_str(), static_cast<int>(line.size()));
        y += kLineHeight;
    }
    SetTextColor(dc, ink);
    SelectObject(dc, before);
}
