// The page set's tables and the page counter.
#include "page/page_counter.h"

#include <memory>

// Holds the page tables and steps the current page number round them. The number is static, shared
// by all PageCounter objects, and indexes both tables, so their rows must keep the same order:
// page 3 is p0016.t17 with title 16.
const char* const pageFileNames[kPageCount] = {
    ".\\SaveTW17\\p0004.t17", ".\\SaveTW17\\p0008.t17", ".\\SaveTW17\\p0009.t17",
    ".\\SaveTW17\\p0016.t17", ".\\SaveTW17\\p0037.t17", ".\\SaveTW17\\p0000.t17",
};

const int32_t pageTitleIndex[kPageCount] = {4, 8, 9, 16, 37, 0};

int32_t PageCounter::s_pageNumber = 0;

namespace {

std::unique_ptr<PageCounter>& Counter() {
    static std::unique_ptr<PageCounter> counter;
    return counter;
}

}  // namespace

PageCounter& GetPageCounter() {
    std::unique_ptr<PageCounter>& counter = Counter();
    if (!counter) counter = std::make_unique<PageCounter>();
    return *counter;
}

void ResetPageCounter() {
    Counter().reset();
    // Needed besides the reset, as the static number outlives the object.
    PageCounter::s_pageNumber = 0;
}

int32_t PageCounter::GetPageNumber() const { return s_pageNumber; }

int32_t PageCounter::GetTitleIndex() const { return pageTitleIndex[s_pageNumber]; }

int32_t PageCounter::NextPage() {
    s_pageNumber = s_pageNumber == kPageCount - 1 ? 0 : s_pageNumber + 1;
    return s_pageNumber;
}

int32_t PageCounter::PreviousPage() {
    // Zero is tested before subtracting, so the number never becomes -1.
    s_pageNumber = s_pageNumber == 0 ? kPageCount - 1 : s_pageNumber - 1;
    return s_pageNumber;
}
