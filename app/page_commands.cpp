// The window procedure's handlers that work on the page: a press on it fills
// a region, Clear wipes it, Up and Down turn to another page.
#include "app/page_commands.h"

#include "app/grown_up_lock.h"
#include "app/page_autosave.h"
#include "page/load_pages.h"
#include "page/modal_work.h"
#include "page/page_changes.h"
#include "page/page_counter.h"
#include "page/set_pages.h"
#include "screen/colour_picker.h"
#include "screen/title_strip.h"

namespace {

using PageStep = int32_t (PageCounter::*)();

LRESULT TurnPage(HWND window, PageStep step) {
    if (ModalWork::Running()) return 0;
    PageCounter& pageCounter = GetPageCounter();
    LoadPages& page = GetLoadPages();
    CancelPageAutosave(window);
    SaveSetPage(pageCounter.GetPageNumber());
    // Six steps go round the whole set, so when nothing loads the counter is
    // back on the page that is still in memory.
    for (int attempt = 0; attempt < kPageCount; ++attempt) {
        (pageCounter.*step)();
        if (LoadSetPage(pageCounter.GetPageNumber())) break;
    }
    page.RedrawPicDib(window);
    HDC dc = GetDC(window);
    DrawPageTitleStrip(dc, pageCounter.GetPageNumber());
    ReleaseDC(window, dc);
    SetFocus(window);
    return 0;
}

}  // namespace

LRESULT OnNextPage(HWND window) { return TurnPage(window, &PageCounter::NextPage); }

LRESULT OnPreviousPage(HWND window) { return TurnPage(window, &PageCounter::PreviousPage); }

LRESULT OnLButtonDown(HWND window, UINT, WPARAM, LPARAM lParam) {
    const auto position = static_cast<uintptr_t>(lParam);
    const int32_t x = static_cast<int32_t>(LOWORD(position)) - kPageOrigin;
    const int32_t y = static_cast<int32_t>(HIWORD(position)) - kPageOrigin;
    LoadPages& page = GetLoadPages();
    if (ModalWork::Running() || !page.IsPointOnDIBFillLocation(x, y, currentColor)) return 0;
    // A hold of Quit ends here: its letting go would not be seen.
    CancelQuitHold(window);
    {
        ModalWork work(window);
        page.FillDIBLocation(window, work, x, y, currentColor);
    }
    page.MarkPageColored();
    SavePageSoon(window);
    RestoreCursorAndFocus(window);
    return 0;
}

LRESULT OnFillPress(HWND window, LPARAM lParam) {
    const RecordedPageChange change;
    return OnLButtonDown(window, WM_LBUTTONDOWN, 0, lParam);
}

LRESULT OnClear(HWND window) {
    LoadPages& page = GetLoadPages();
    if (ModalWork::Running() || page.IsPageBlank()) return 0;
    CancelQuitHold(window);
    int32_t cleared = 0;
    {
        ModalWork work(window);
        cleared = page.ClearPicDib(window, work);
    }
    // A wave cut short leaves paint behind, so Clear must stay possible.
    if (cleared) page.MarkPageBlank();
    SavePageSoon(window);
    RestoreCursorAndFocus(window);
    return 0;
}
