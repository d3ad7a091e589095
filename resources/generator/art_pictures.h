// Every picture of the program, drawn at its own size.
#pragma once

#include <memory>
#include <string>

#include "resources/generator/art_kit.h"

namespace art {

// The whole 1024 x 768 frame around the drawing area; the border bitmaps are
// cut out of it.
std::unique_ptr<Canvas> DrawFrame();

enum class ButtonKind { Quit, Print, Clear, Info, Up, Down, Ok, Goodbye };
std::unique_ptr<Canvas> DrawButton(ButtonKind kind, bool pressed, int width, int height);

// Tab of colour group g (0 to 7): released look above the selected look.
std::unique_ptr<Canvas> DrawGroupTab(int group);
// Swatch of paint colour c (1 to 224): released look beside the selected look.
std::unique_ptr<Canvas> DrawSwatch(int colour);

constexpr int kTitleCount = 51;
std::unique_ptr<Canvas> DrawTitles();
// One blank strip of each colour, kTitleStripColours high.
std::unique_ptr<Canvas> DrawBlankTitles();

std::unique_ptr<Canvas> DrawDotPattern();
std::unique_ptr<Canvas> DrawIntroPicture();
std::unique_ptr<Canvas> DrawEndingScreen();
std::unique_ptr<Canvas> DrawAboutFrame(const std::string& version);

// The edit cursor: a crayon whose tip is the top-left pixel.
std::unique_ptr<Canvas> DrawEditCursor();

}  // namespace art
