// The picture messages after Print: a printer with a green tick when the
// job went out, with a red cross when it could not.
#pragma once

#include <memory>

#include "resources/generator/art_kit.h"

namespace art {

constexpr int kPrintMessageWidth = 240;
constexpr int kPrintMessageHeight = 180;

// The card every picture message is drawn on: cream, framed in ink.
std::unique_ptr<Canvas> DrawMessageCard();
std::unique_ptr<Canvas> DrawPrintMessage(bool sent);

}  // namespace art
