// The names that the six pages' title strips show, as words for file names and messages.
#pragma once

// "Happy Farm" for page 0: the name on title strip pageTitleIndex[pageNumber].
const char* PageTitleName(int pageNumber);
