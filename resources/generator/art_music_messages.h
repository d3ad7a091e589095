// The picture messages after M: a music note when the music comes on, the
// same note crossed out when it goes off.
#pragma once

#include <memory>

#include "resources/generator/art_kit.h"

namespace art {

std::unique_ptr<Canvas> DrawMusicMessage(bool on);

}  // namespace art
