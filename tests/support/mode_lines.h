// The about box's lines of the modes without a mouse, for modes switched on as a settings file would.
#pragma once

#include <string>
#include <vector>

#include "app/grown_up_settings.h"
#include "app/switch_scanning.h"

inline std::vector<std::string> ModeLinesFor(bool keyboard, int scanning, int scanMs) {
    GrownUpSettings settings;
    settings.keyboard = keyboard;
    settings.scanning = scanning;
    settings.scanMs = scanMs;
    UseGrownUpSettings(settings);
    return ModesWithoutMouse();
}
