// Creating the controls of the intro and coloring screens and loading the
// coloring screen's bitmaps.
#include "screen/main_controls.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "screen/control_bitmaps.h"
#include "screen/control_tables.h"

namespace {

// Builds the buttons of the intro and coloring screens from rows of the control tables and fills
// the shared bitmap tables. Row 0 of mainButtons belongs to the intro screen, so
// CreateMainControls starts at row 1. Command bitmaps are found by name, those of groups and
// swatches by consecutive resource numbers.
constexpr int kFirstCommandId = 1001;
constexpr int kFirstGroupResource = 91;
constexpr int kFirstSwatchResource = 101;

struct CommandBitmapNames {
    int id;
    const char* up;
    const char* down;
};

// There is no row for 1004, so slot 3 of the up and down tables is not filled here.
constexpr CommandBitmapNames kCommandBitmapNames[] = {
    {1001, "QuitBtn", "QuitBtnDn"}, {1002, "PrintBtn", "PrintBtnDn"}, {1003, "ClearBtn", "ClearBtnDn"},
    {1005, "InfoBtn", "InfoBtnDn"}, {1006, "UpBtn", "UpBtnDn"},       {1007, "DownBtn", "DownBtnDn"},
};

HBITMAP LoadBitmapResource(LPCSTR name) {
    return LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
}

}  // namespace

LRESULT CreateIntroControls(HWND window) {
    CreateButtonFromRow(mainButtons[0], window);
    return 0;
}

void DestroyIntroControls() {
    if (!mainButtons[0].window) return;
    DestroyWindow(mainButtons[0].window);
    // The handle doubles as the sign that the button exists; clearing it makes a second call do
    // nothing.
    mainButtons[0].window = nullptr;
}

LRESULT CreateMainControls(HWND window) {
    for (int row = 1; row < kMainButtonCount; ++row) CreateButtonFromRow(mainButtons[row], window);
    for (const CommandBitmapNames& names : kCommandBitmapNames) {
        // The id less 1001 is the slot: 1002, the print button, goes to slot 1.
        buttonUpBitmaps[names.id - kFirstCommandId] = LoadBitmapResource(names.up);
        buttonDownBitmaps[names.id - kFirstCommandId] = LoadBitmapResource(names.down);
    }
    for (ButtonRow& tab : groupTabs) CreateButtonFromRow(tab, window);
    for (int group = 0; group < kGroupCount; ++group)
        groupBitmaps[group] = LoadBitmapResource(MAKEINTRESOURCEA(kFirstGroupResource + group));
    for (ButtonRow& swatch : swatchButtons) CreateButtonFromRow(swatch, window);
    // Index 5 loads resource 106.
    for (int index = 0; index < kSwatchBitmapCount; ++index)
        swatchBitmaps[index] = LoadBitmapResource(MAKEINTRESOURCEA(kFirstSwatchResource + index));
    // FALSE asks for no background erase before the repaint.
    InvalidateRect(window, nullptr, FALSE);
    return 0;
}
