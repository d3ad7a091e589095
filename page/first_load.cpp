// The first load, when the coloring screen is entered: the first page from
// the current one on that loads.
#include "page/first_load.h"

#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/set_pages.h"
#include "platform/kernel/kernel.h"

namespace {

// Only one copy of the program runs, so no save is under way now.
void RemoveUnfinishedSaves() {
    for (const char* path : pageFileNames) DeleteFileA(UnfinishedSavePath(path).c_str());
}

}  // namespace

void LoadFirstPage(HWND window) {
    RemoveUnfinishedSaves();
    PageCounter& pageCounter = GetPageCounter();
    for (int attempt = 1; !LoadSetPage(pageCounter.GetPageNumber()); ++attempt) {
        if (attempt == kPageCount) break;
        pageCounter.NextPage();
    }
    if (pageCounter.GetPageNumber() != 0) InvalidateRect(window, nullptr, FALSE);
    CheckPagesCanBeKept();
}
