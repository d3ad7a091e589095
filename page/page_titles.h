// The names that the six pages' title strips show, as words for file names and messages.
#pragma once

#include "page/page_counter.h"

// Indexed by page number, like pageFileNames.
extern const char* const pageTitleNames[kPageCount];
