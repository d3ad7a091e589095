// The parents' commands `--import PICTURE --page N` and `--restore --page N`: a picture of their own made
// into a colouring page, or the page that came with the program put back; with `--for-everyone`, into the
// class pages that every user's uncoloured slots take.
#pragma once

#include <cstdio>

// True when the command line asks for one of the two commands.
bool IsPageCommand(int argc, char** argv);

// Runs it on the pages below the current folder: a short report on `out`,
// or one sentence on `err` saying why nothing was changed. 0 done, 1 refused,
// 2 when the command line itself is wrong.
int RunPageCommand(int argc, char** argv, FILE* out, FILE* err);
