// The selection state and the choosing of a tab or a swatch.
#include "screen/colour_picker.h"

#include "screen/control_ids.h"
#include "audio/sound_bank.h"
#include "screen/control_tables.h"

namespace {

// Group 1, swatch 0.
constexpr int32_t kStartGroup = ID_GROUP_FIRST + 1;
constexpr int32_t kStartSwatch = ID_SWATCH_FIRST;
constexpr int32_t kStartGroupBase = kSwatchCount * (kStartGroup - ID_GROUP_FIRST);

constexpr int32_t ColorOf(int32_t base, int32_t swatchId) { return base + swatchId - (ID_SWATCH_FIRST - 1); }

}  // namespace

int32_t currentGroup = kStartGroup;
int32_t currentSwatch = kStartSwatch;
int32_t groupBase = kStartGroupBase;
int32_t currentColor = ColorOf(kStartGroupBase, kStartSwatch);

namespace {

// A button redraws itself when its state changes; pressing and releasing it
// at once shows its look for the current selection.
void Redraw(HWND button) {
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
}

}  // namespace

LRESULT SelectGroup(int id) {
    int group = id - ID_GROUP_FIRST;
    if (group < 0 || group >= kGroupCount) return 0;
    int previous = currentGroup - ID_GROUP_FIRST;
    PlayOnce(SOUND_COLOR_CLICK);
    currentGroup = id;
    groupBase = kSwatchCount * group;
    currentColor = ColorOf(groupBase, currentSwatch);
    Redraw(groupTabs[previous].window);
    for (const ButtonRow& swatch : swatchButtons) Redraw(swatch.window);
    return 0;
}

LRESULT SelectSwatch(int id) {
    int swatch = id - ID_SWATCH_FIRST;
    if (swatch < 0 || swatch >= kSwatchCount) return 0;
    int previous = currentSwatch - ID_SWATCH_FIRST;
    PlayOnce(SOUND_COLOR_CLICK);
    currentSwatch = id;
    currentColor = ColorOf(groupBase, currentSwatch);
    Redraw(swatchButtons[previous].window);
    return 0;
}

void RedrawPickerButton(int id) {
    if (id >= ID_GROUP_FIRST && id < ID_GROUP_FIRST + kGroupCount) Redraw(groupTabs[id - ID_GROUP_FIRST].window);
    if (id >= ID_SWATCH_FIRST && id < ID_SWATCH_FIRST + kSwatchCount) Redraw(swatchButtons[id - ID_SWATCH_FIRST].window);
}

void ResetSelection() {
    currentGroup = kStartGroup;
    groupBase = kStartGroupBase;
    currentSwatch = kStartSwatch;
    currentColor = ColorOf(kStartGroupBase, kStartSwatch);
}
