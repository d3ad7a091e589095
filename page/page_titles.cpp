// A page's name, taken from the one list that the title strips are drawn from.
#include "page/page_titles.h"

#include "page/page_counter.h"
#include "page/title_names.h"

const char* PageTitleName(int pageNumber) { return kTitleNames[pageTitleIndex[pageNumber]]; }
