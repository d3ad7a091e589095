// The six pages of the set as the child meets them: a page that cannot be
// loaded is kept aside and the blank page put back, and a page whose save
// failed stays in memory until it can be saved.
#pragma once

#include <cstdint>

// Puts page `pageNumber` in the page image: its colouring kept in memory
// when its last save failed, else its file. A file that is not a page is
// renamed "<file>.bad" (or "<file>.N.bad" when that is taken), a missing
// one is made afresh; both become the blank page that comes with the
// program. One line on stderr says which file and why. 1 when a page is
// in the page image.
int32_t LoadSetPage(int pageNumber);

// Writes the page image to page `pageNumber`'s file. When that fails the
// colouring is kept in memory for the rest of the run (LoadSetPage shows it
// again, the next save tries again) and stderr hears why, once for each
// page, or once for all pages when the folder itself cannot be written.
// 1 when the file was written.
int32_t SaveSetPage(int pageNumber);

// Says once on stderr when the pages' folder cannot be written now (full,
// read-only, over quota): nothing coloured can be kept, and why.
void CheckPagesCanBeKept();

// Forgets every page kept in memory, as at process start.
void ResetKeptPages();
