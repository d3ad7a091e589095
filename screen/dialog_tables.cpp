// The rows of the dialog table and of the item tables: the about box, two
// templates nothing shows, and the ending screen.
#include "screen/dialog_tables.h"

namespace {

// Describes four dialogs in two parallel arrays: dialogTable[n] gives the frame and
// dialogItemTables[n] the controls, and BuildDialogTemplate reads both with the same n.
// ConnectDialogItemTables has to run before a template is built, because a null item table yields
// a dialog without controls.
constexpr uint32_t kOwnerDrawnButton = WS_VISIBLE | BS_OWNERDRAW;

// The row with the null class stops the template writer's loop, so it has to stay last.
const DialogItemRow aboutItems[] = {
    {57, 148, 64, 25, IDOK, kOwnerDrawnButton, u"BUTTON", u"&OK", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};
const DialogItemRow twoButtonItems[] = {
    {10, 113, 64, 25, 6, kOwnerDrawnButton, u"BUTTON", u"&Yes", 0, {}},
    {82, 113, 64, 25, 7, kOwnerDrawnButton, u"BUTTON", u"&No", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};
const DialogItemRow oneButtonItems[] = {
    {45, 113, 64, 25, IDOK, kOwnerDrawnButton, u"BUTTON", u"&OK", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};
const DialogItemRow endingItems[] = {
    {225, 348, 62, 26, IDOK, kOwnerDrawnButton, u"BUTTON", u"&OK", 0, {}},
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, 0, {}},
};

}  // namespace

// No row sets DS_SETFONT, so the point size and face are not written to the template.
DialogRow dialogTable[kDialogCount] = {
    {WS_POPUP, 0, 0, 0, 180, 180, u"", u"", u"", 0, u""},
    {WS_POPUP, 0, 0, 0, 156, 145, u"", u"", u"", 0, u""},
    {WS_POPUP, 0, 0, 0, 156, 145, u"", u"", u"", 0, u""},
    {WS_POPUP, 0, 0, 0, 512, 384, u"", u"", u"", 0, u""},
};

const DialogItemRow* dialogItemTables[kDialogCount] = {};

void ConnectDialogItemTables() {
    dialogItemTables[0] = aboutItems;
    dialogItemTables[1] = twoButtonItems;
    dialogItemTables[2] = oneButtonItems;
    dialogItemTables[3] = endingItems;
}
