// Undo and redo show the page at once and have it saved soon, as a fill is.
#include "app/grown_up_keys.h"

#include "app/grown_up_lock.h"
#include "app/page_autosave.h"
#include "app/shell_state.h"
#include "page/load_pages.h"
#include "page/page_changes.h"
#include "page/page_counter.h"

namespace {

// GetKeyState sets the top bit of its SHORT while the key is down, which makes the value negative.
bool Down(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

void StepPage(HWND window, bool back) {
    LoadPages& page = GetLoadPages();
    const int pageNumber = GetPageCounter().GetPageNumber();
    PageChanges& changes = ThePageChanges();
    if (!(back ? changes.Undo(page, pageNumber) : changes.Redo(page, pageNumber))) return;
    page.RedrawPicDib(window);
    SavePageSoon(window);
}

}  // namespace

bool OnGrownUpKeyDown(HWND window, WPARAM key) {
    // The lock decides on which screen a hold may start.
    if (key == 'Q' && QuitNeedsHolding()) {
        OnQuitKey(window, true);
        return true;
    }
    if (ScreenState != Coloring || endingScreenUp) return false;
    if (!Down(VK_CONTROL)) return false;
    if (key == 'Z') StepPage(window, !Down(VK_SHIFT));
    else if (key == 'Y') StepPage(window, false);
    else return false;
    return true;
}

bool OnGrownUpKeyUp(HWND window, WPARAM key) {
    if (key != 'Q' || !QuitNeedsHolding()) return false;
    OnQuitKey(window, false);
    return true;
}
