// Writes a picture as a JPEG, as a scanner or a phone would, for the import tests.
#pragma once

#include <string>

#include "platform/image/image.h"

// At quality 75; false when it could not be written.
bool WriteJpeg(const std::string& path, const platform::RgbaPicture& picture);
