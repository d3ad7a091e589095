// Reading an in-memory dialog template into what the dialog manager makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/types.h"

namespace platform::ui {

struct DialogItemTemplate {
    DWORD style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    WORD id = 0;
    std::string className;  // an ordinal class becomes its name ("button")
    std::string text;       // UTF-8; an ordinal text is empty
};

struct DialogTemplate {
    DWORD style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string menu;
    std::string className;  // empty: the standard dialog class
    std::string caption;
    bool hasFont = false;
    WORD pointSize = 0;
    std::string face;
    std::vector<DialogItemTemplate> items;
};

// Nothing when the bytes end before the template does, a string runs off
// the end, or an item names a class by an ordinal we do not have.
std::optional<DialogTemplate> ReadDialogTemplate(const uint8_t* bytes, size_t size);

}  // namespace platform::ui
