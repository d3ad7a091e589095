// The program's icon for the desktop's menus and launchers, at every size of the hicolor theme.
#pragma once

#include <filesystem>
#include <memory>

#include "resources/generator/art_kit.h"

namespace art {

// The sides the hicolor theme looks for, smallest first.
inline constexpr int kDesktopIconSides[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The icon drawn for `side` pixels: whole-pixel outlines, and fewer details where they would blur together.
std::unique_ptr<Canvas> DrawDesktopIcon(int side);

// Writes hicolor/<side>x<side>/apps/tintwell17.png below `folder` for every side. False when one cannot be written.
bool WriteDesktopIcons(const std::filesystem::path& folder);

}  // namespace art
