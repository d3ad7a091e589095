// The application shell's process-wide state, and putting back what the
// folders below it keep for it.
#include "app/shell_state.h"

#include "app/grown_up_lock.h"
#include "app/grown_up_settings.h"
#include "app/music_switch.h"
#include "app/page_autosave.h"
#include "app/picture_message.h"
#include "app/print_feedback.h"
#include "app/single_instance.h"
#include "app/switch_scanning.h"
#include "audio/music_player.h"
#include "page/set_pages.h"
#include "page/load_pages.h"
#include "page/page_changes.h"
#include "page/page_counter.h"
#include "page/page_highlight.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "screen/colour_picker.h"
#include "screen/control_tables.h"

// OnGrownUpKeyDown and OnQuitKey act only while this is Coloring.
int32_t ScreenState = Intro;

HCURSOR arrowCursor = nullptr;
HCURSOR editCursor = nullptr;

void ResetShellState() {
    ScreenState = Intro;
    endingScreenUp = 0;
    lastMousePos = POINT{0, 0};
    arrowCursor = editCursor = waitCursor = currentCursor = nullptr;
    nullBrush = nullptr;
    hbmTopBottomBorder = hbmLeftRightBorder = hbmTitles = hbmBlankTitles = nullptr;
    singleInstanceGuard.Release();
    ResetLoadPages();
    ThePageHighlight().Reset();
    ResetScanning();
    ResetKeptPages();
    ResetMusic();
    ResetPageCounter();
    ResetControlTables();
    ResetSelection();
    ResetGrownUpControls();
}

void ResetGrownUpControls() {
    UseGrownUpSettings(GrownUpSettings{});
    ResetMusicSwitch();
    ResetLock();
    ResetPrintFeedback();
    ResetPictureMessage();
    ResetPageAutosave();
    ThePageChanges().Forget();
}
