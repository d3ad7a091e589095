// The page-turn handlers of the Up and Down buttons.
#include "page/page_navigation.h"

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/set_pages.h"
#include "screen/title_strip.h"

namespace {

using PageStep = int32_t (PageCounter::*)();

LRESULT TurnPage(HWND window, PageStep step) {
    PageCounter& pageCounter = GetPageCounter();
    LoadPages& page = GetLoadPages();
    SaveSetPage(pageCounter.GetPageNumber());
    // Six steps go round the whole set, so when nothing loads the counter is
    // back on the page that is still in memory.
    for (int attempt = 0; attempt < kPageCount; ++attempt) {
        (pageCounter.*step)();
        if (LoadSetPage(pageCounter.GetPageNumber())) break;
    }
    page.RedrawPicDib(window);
    HDC dc = GetDC(window);
    DrawTitleStrip(dc, pageCounter.GetTitleIndex());
    ReleaseDC(window, dc);
    SetFocus(window);
    return 0;
}

}  // namespace

LRESULT OnNextPage(HWND window) { return TurnPage(window, &PageCounter::NextPage); }

LRESULT OnPreviousPage(HWND window) { return TurnPage(window, &PageCounter::PreviousPage); }
