// Puts a new page file in the place of one of the six pages, whole or not at all, keeping the page it
// replaces as a numbered backup beside it.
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

// Another import or restore of the same page holds it for as long as two
// files take to write and flush; a queue of them is let through in turn.
constexpr int kWaitForOtherReplacerMs = 20'000;

enum class SlotProblem {
    None,
    NoFolder,    // the page folder is not there
    Shown,       // a running copy has this page on its screen
    Busy,        // another import or restore of this page did not finish in time
    ReadOnly,    // the page file itself may not be written
    NotWritten,  // the folder could not take the new file or the backup
};

struct SlotResult {
    SlotProblem problem = SlotProblem::None;
    std::string why;        // for NotWritten, what stopped it
    std::string backup;     // where the page it replaced is kept; empty when there was none
};

// `title` is the new page's own title, or empty for its slot's. On any problem the page file and its title
// are as they were.
SlotResult ReplacePageFile(const char* pagePath, const std::vector<uint8_t>& bytes, const std::string& title);

// Clears what an import or restore of the page that was killed halfway left
// beside it, unless one is under way now. Only the program's own files go.
void ClearReplaceLeftovers(const char* pagePath);
