// Where the program file keeps its six blank pages: bytes the build embeds.
#include "resources/shipped_pages.h"

// Pairs the begin and end symbols of each embedded page in a table, so that a page number becomes
// a span over the bytes where they lie, with no copy made.
#define TW_SHIPPED_PAGE(n)                               \
    extern "C" const uint8_t tw_shipped_page_##n##_begin[]; \
    extern "C" const uint8_t tw_shipped_page_##n##_end[];
TW_SHIPPED_PAGE(0)
TW_SHIPPED_PAGE(1)
TW_SHIPPED_PAGE(2)
TW_SHIPPED_PAGE(3)
TW_SHIPPED_PAGE(4)
TW_SHIPPED_PAGE(5)
#undef TW_SHIPPED_PAGE

namespace {

struct Bounds {
    const uint8_t* begin;
    const uint8_t* end;
};

const Bounds kShippedPages[] = {
    {tw_shipped_page_0_begin, tw_shipped_page_0_end}, {tw_shipped_page_1_begin, tw_shipped_page_1_end},
    {tw_shipped_page_2_begin, tw_shipped_page_2_end}, {tw_shipped_page_3_begin, tw_shipped_page_3_end},
    {tw_shipped_page_4_begin, tw_shipped_page_4_end}, {tw_shipped_page_5_begin, tw_shipped_page_5_end},
};

}  // namespace

std::span<const uint8_t> ShippedPage(int pageNumber) {
    // The limit follows the table's length: 5 is the last number served, while -1 and 6 give an
    // empty span.
    if (pageNumber < 0 || pageNumber >= static_cast<int>(std::size(kShippedPages))) return {};
    const Bounds& page = kShippedPages[pageNumber];
    // The end symbol lies one past the last byte, so the difference is the size.
    return {page.begin, static_cast<size_t>(page.end - page.begin)};
}
