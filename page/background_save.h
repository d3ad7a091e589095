// Saving the page on screen while the child colours on: the page is copied
// at once and written on a thread of its own, so its flush never holds up
// the screen.
#pragma once

#include <cstdint>

// Copies the page image and has it written to page `pageNumber`'s file, with
// the same bytes as SaveSetPage writes. A copy still waiting is replaced by
// the newer one. False when no page is loaded or the copy could not be made.
bool SaveSetPageInBackground(int pageNumber);

// Returns once every copy handed over so far has been written or has failed.
// SaveSetPage waits so, so that the two never write one file at once.
void WaitForBackgroundSaves();
