// The six pages' names: what title strips 4, 8, 9, 16, 37 and 0 say.
#include "page/page_titles.h"

const char* const pageTitleNames[kPageCount] = {
    "Happy Farm", "Under the Sea", "Space Trip", "Dino Park", "The Castle", "My Garden",
};
