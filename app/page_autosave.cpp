// The write itself runs on the background writer; here is only when.
#include "app/page_autosave.h"

#include "app/shell_state.h"
#include "page/background_save.h"
#include "page/page_counter.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr UINT_PTR kAutosaveTimer = 0x4153;  // "AS"
// While a fill or a dialog holds the window, look again soon.
constexpr UINT kRetryMs = 100;

bool savedBefore = false;
DWORD lastSaveMs = 0;
bool timerSet = false;

void SaveNow() {
    SaveSetPageInBackground(GetPageCounter().GetPageNumber());
    savedBefore = true;
    lastSaveMs = GetTickCount();
}

void SetAutosaveTimer(HWND window, UINT ms) {
    SetTimer(window, kAutosaveTimer, ms, nullptr);
    timerSet = true;
}

}  // namespace

void SavePageSoon(HWND window) {
    if (timerSet) return;
    const DWORD since = GetTickCount() - lastSaveMs;
    if (!savedBefore || since >= kAutosaveGapMs) SaveNow();
    else SetAutosaveTimer(window, kAutosaveGapMs - since);
}

bool OnAutosaveTimer(HWND window, UINT_PTR id) {
    if (id != kAutosaveTimer) return false;
    if (ScreenState != Coloring || endingScreenUp) {
        CancelPageAutosave(window);
        return true;
    }
    if (!IsWindowEnabled(window)) {
        SetAutosaveTimer(window, kRetryMs);
        return true;
    }
    CancelPageAutosave(window);
    SaveNow();
    return true;
}

void CancelPageAutosave(HWND window) {
    if (timerSet) KillTimer(window, kAutosaveTimer);
    timerSet = false;
}

void ResetPageAutosave() {
    WaitForBackgroundSaves();
    savedBefore = false;
    lastSaveMs = 0;
    timerSet = false;
}
