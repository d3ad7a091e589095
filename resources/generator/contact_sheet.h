// A PNG of every picture and of the screens put together, for looking at them.
#pragma once

#include <string>
#include <vector>

#include "resources/generator/catalogue.h"
#include "resources/generator/pages.h"

// The screens as the program composes them: the coloring screen with the
// controls in place, a page and its title; the intro; the about box over the
// coloring screen; the goodbye screen. Then every bitmap, the cursor and the
// icons, the title strips and the six pages. Pictures with words are those
// of the catalogue's shownLanguage. False when the file cannot be written.
bool WriteContactSheet(const Catalogue& catalogue, const std::vector<PageFile>& pages, const std::string& path);
