// Where the controls and the title sit on the 1024 x 768 screen, so that the
// frame leaves a calm tray under each of them and the mock-ups show them in
// place.
#pragma once

namespace art {

struct Box {
    int x;
    int y;
    int width;
    int height;
};

struct PlacedButton {
    const char* upName;  // its released look
    Box box;
};

// Quit, Print, Clear, Info, Up, Down.
constexpr PlacedButton kCommandButtons[] = {
    {"QuitBtn", {13, 20, 128, 50}},  {"PrintBtn", {447, 15, 64, 60}}, {"ClearBtn", {513, 15, 64, 60}},
    {"InfoBtn", {885, 20, 128, 50}}, {"UpBtn", {350, 694, 64, 60}},   {"DownBtn", {609, 694, 64, 60}},
};

constexpr int kTabY = 9;
constexpr int kTabWidth = 60;
constexpr int kTabHeight = 65;
constexpr int kTabX[8] = {154, 228, 302, 376, 589, 663, 737, 811};

constexpr int kSwatchSide = 64;
struct SwatchSpot {
    int x;
    int y;
};
// Swatch s of the current group sits at kSwatchSpots[s].
constexpr SwatchSpot kSwatchSpots[28] = {
    {15, 109},  {15, 174},  {15, 239},  {15, 304},  {15, 369},  {15, 434},  {15, 499},
    {15, 564},  {15, 629},  {15, 694},  {80, 694},  {145, 694}, {210, 694}, {275, 694},
    {689, 694}, {754, 694}, {819, 694}, {884, 694}, {949, 694}, {949, 629}, {949, 564},
    {949, 499}, {949, 434}, {949, 369}, {949, 304}, {949, 239}, {949, 174}, {949, 109},
};

constexpr Box kDrawingArea{90, 90, 844, 588};
constexpr Box kTitleStrip{414, 705, 196, 40};

// The intro picture's place, and the OK button on it; the about box's OK.
constexpr Box kIntroPicture{282, 150, 460, 468};
constexpr Box kIntroOk{450, 538, 128, 50};
constexpr Box kAboutBox{332, 204, 360, 360};
constexpr Box kAboutOk{114, 296, 128, 50};
constexpr Box kEndingButton{450, 696, 124, 52};

}  // namespace art
