// The page set: which of the six pages is current, and each page's file and
// title strip.
#pragma once

#include <cstdint>

constexpr int kPageCount = 6;

// Relative to the current folder.
extern const char* const pageFileNames[kPageCount];
// The strip of the "Titles" bitmap that names each page.
extern const int32_t pageTitleIndex[kPageCount];

class PageCounter {
public:
    virtual ~PageCounter() = default;

    // 0 to 5.
    int32_t GetPageNumber() const;
    int32_t GetTitleIndex() const;
    // One on, 0 after 5; the new number.
    int32_t NextPage();
    // One back, 5 after 0; the new number.
    int32_t PreviousPage();

private:
    friend void ResetPageCounter();
    // One number for the whole class, not one for each object.
    static int32_t s_pageNumber;
};

// The single page counter, made on the first call.
PageCounter& GetPageCounter();
// Page 0 and no counter, as at process start; the tests run the program many
// times in one process.
void ResetPageCounter();
