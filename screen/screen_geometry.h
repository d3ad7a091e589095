// Where the two screens put their parts, in client pixels of the 1024 x 768 window.
#pragma once

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The frame around the drawing area is this wide on every side.
constexpr int kBorderSize = 90;

constexpr int kTitleStripX = 414;
constexpr int kTitleStripY = 705;
constexpr int kTitleStripWidth = 196;
constexpr int kTitleStripHeight = 40;
