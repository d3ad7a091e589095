// Puts a new page file in the place of one of the six pages, whole or not at all, keeping the page it
// replaces beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The page file image of a blank page: indices top row first, 844 x 588,
// with the program's palette and the blank flag set.
std::vector<uint8_t> BlankPageFileBytes(const std::vector<uint8_t>& indices);

// The whole file at `path`, up to a few megabytes. False with `why` empty
// when there is no file; with `why` saying what went wrong otherwise.
bool ReadPageFileBytes(const char* path, std::vector<uint8_t>& bytes, std::string& why);

// Where the page that was at `pagePath` is kept.
std::string BackupPagePath(const char* pagePath);

enum class SlotProblem {
    None,
    NoFolder,    // the page folder is not there
    Shown,       // a running copy has this page on its screen
    ReadOnly,    // the page file itself may not be written
    NotWritten,  // the folder could not take the new file or the backup
};

struct SlotResult {
    SlotProblem problem = SlotProblem::None;
    std::string why;        // for NotWritten, what stopped it
    bool backedUp = false;  // there was a page, and it is now at BackupPagePath
};

// On any problem the page file is as it was.
SlotResult ReplacePageFile(const char* pagePath, const std::vector<uint8_t>& bytes);
