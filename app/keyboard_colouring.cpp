// The keys of colouring without a pointer, and what they do to the highlight.
#include "app/keyboard_colouring.h"

#include "app/grown_up_settings.h"
#include "app/page_commands.h"
#include "app/shell_state.h"
#include "page/load_pages.h"
#include "page/page_highlight.h"
#include "screen/colour_picker.h"
#include "screen/control_tables.h"

namespace {

bool Down(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

// No button was pressed, so the chosen one is redrawn here to show it chosen.
void Choose(HWND window, int id) {
    SendMessageA(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
    RedrawPickerButton(id);
}

void ShowHighlight(HWND window) {
    PageHighlight& highlight = ThePageHighlight();
    highlight.SetColour(window, currentColor);
    highlight.ShowRegion(window, highlight.Regions(GetLoadPages()).Largest());
}

void Move(HWND window, Heading heading) {
    PageHighlight& highlight = ThePageHighlight();
    const int32_t to = highlight.Moves(GetLoadPages()).From(highlight.Region(), heading);
    if (to != highlight.Region() || highlight.Shown() != PageHighlight::Target::Region)
        highlight.ShowRegion(window, to);
}

bool IsGamepadKey(WPARAM key) { return key >= VK_GAMEPAD_A && key <= VK_GAMEPAD_LEFT_THUMBSTICK_LEFT; }

}  // namespace

void ShowHighlightIfWanted(HWND window) {
    if (!CurrentSettings().keyboard || ThePageHighlight().Shown() != PageHighlight::Target::None) return;
    ShowHighlight(window);
}

bool OnColouringKeyDown(HWND window, WPARAM key) {
    if (ScreenState != Coloring) return false;
    const bool keyboard = CurrentSettings().keyboard;
    if (IsGamepadKey(key) && ThePageHighlight().Shown() == PageHighlight::Target::None) {
        ShowHighlight(window);
        // The first press of the pad or of A only shows where the child is.
        if (key == VK_GAMEPAD_A || (key >= VK_GAMEPAD_DPAD_UP && key <= VK_GAMEPAD_DPAD_RIGHT) ||
            key >= VK_GAMEPAD_LEFT_THUMBSTICK_UP)
            return true;
    }
    switch (key) {
        case VK_GAMEPAD_DPAD_LEFT:
        case VK_GAMEPAD_LEFT_THUMBSTICK_LEFT: Move(window, Heading::Left); return true;
        case VK_GAMEPAD_DPAD_RIGHT:
        case VK_GAMEPAD_LEFT_THUMBSTICK_RIGHT: Move(window, Heading::Right); return true;
        case VK_GAMEPAD_DPAD_UP:
        case VK_GAMEPAD_LEFT_THUMBSTICK_UP: Move(window, Heading::Up); return true;
        case VK_GAMEPAD_DPAD_DOWN:
        case VK_GAMEPAD_LEFT_THUMBSTICK_DOWN: Move(window, Heading::Down); return true;
        case VK_GAMEPAD_A: FillHighlightedRegion(window); return true;
        case VK_GAMEPAD_LEFT_SHOULDER: StepSwatch(window, -1); return true;
        case VK_GAMEPAD_RIGHT_SHOULDER: StepSwatch(window, 1); return true;
        case VK_GAMEPAD_LEFT_TRIGGER: StepTab(window, -1); return true;
        case VK_GAMEPAD_RIGHT_TRIGGER: StepTab(window, 1); return true;
        default: break;
    }
    // Start, Back and the other buttons do nothing: a child cannot quit by them.
    if (IsGamepadKey(key)) return true;
    if (!keyboard) return false;
    switch (key) {
        case VK_LEFT: Move(window, Heading::Left); return true;
        case VK_RIGHT: Move(window, Heading::Right); return true;
        case VK_UP: Move(window, Heading::Up); return true;
        case VK_DOWN: Move(window, Heading::Down); return true;
        case VK_SPACE:
        case VK_RETURN: FillHighlightedRegion(window); return true;
        case VK_TAB: StepSwatch(window, Down(VK_SHIFT) ? -1 : 1); return true;
        default: return false;
    }
}

void OnColourChosen(HWND window) { ThePageHighlight().SetColour(window, currentColor); }

void FillHighlightedRegion(HWND window) {
    PageHighlight& highlight = ThePageHighlight();
    const RegionMap& regions = highlight.Regions(GetLoadPages());
    const int32_t region = highlight.Region();
    if (region < 0 || region >= regions.Count()) return;
    const POINT middle = regions.Region(region).middle;
    OnFillPress(window, MAKELPARAM(static_cast<WORD>(middle.x + kPageOrigin), static_cast<WORD>(middle.y + kPageOrigin)));
}

void StepSwatch(HWND window, int step) {
    const int swatch = currentSwatch - ID_SWATCH_FIRST + step;
    if (swatch >= 0 && swatch < kSwatchCount) {
        Choose(window, ID_SWATCH_FIRST + swatch);
        return;
    }
    StepTab(window, step);
    Choose(window, ID_SWATCH_FIRST + (step > 0 ? 0 : kSwatchCount - 1));
}

void StepTab(HWND window, int step) {
    const int group = (currentGroup - ID_GROUP_FIRST + step + kGroupCount) % kGroupCount;
    Choose(window, ID_GROUP_FIRST + group);
}
