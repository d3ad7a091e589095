// The scan: which group or choice the highlight is on, the switches with
// their tremor filter, and what choosing does.
#include "app/switch_scanning.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/grown_up_settings.h"
#include "app/keyboard_colouring.h"
#include "app/shell_state.h"
#include "page/load_pages.h"
#include "page/page_highlight.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"
#include "screen/button_highlight.h"
#include "screen/colour_picker.h"
#include "screen/control_tables.h"

namespace {

constexpr UINT_PTR kScanTimer = 0x5343;  // "SC"
// A press this soon after the switch last moved is the same press: a
// tremor's bounces and repeats count once.
constexpr DWORD kTremorMs = 300;
// Bit 30 of a key-down's flags: the key was down already.
constexpr LPARAM kWasDown = 0x40000000;

enum class Group { Regions, Colours, Commands };
constexpr int kGroups = 3;
enum class Role { Step, Choose };
enum Source { kSpace, kEnter, kGamepadA, kMouse };

struct Scan {
    bool running = false;
    bool inside = false;  // stepping through the chosen group's choices
    Group group = Group::Regions;
    size_t choice = 0;
    bool quitArmed = false;
    std::vector<int32_t> regions;  // the regions in the order the scan visits them
    uint64_t regionsOf = 0;        // the page load they belong to
    bool moved[2] = {};     // per role: the switch has moved since the start
    DWORD lastMove[2] = {};  // per role: when it last went down or up
};

Scan scan;

bool TwoSwitches() { return CurrentSettings().scanning == 2; }

// The largest region first, so that two presses fill it, then the rest in
// reading order of their middles.
std::vector<int32_t> RegionOrder() {
    const RegionMap& map = ThePageHighlight().Regions(GetLoadPages());
    std::vector<int32_t> order(static_cast<size_t>(map.Count()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        if (a == map.Largest() || b == map.Largest()) return a == map.Largest() && b != map.Largest();
        const POINT& pa = map.Region(a).middle;
        const POINT& pb = map.Region(b).middle;
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    return order;
}

std::vector<HWND> ColourButtons() {
    std::vector<HWND> buttons;
    for (const ButtonRow& row : swatchButtons) buttons.push_back(row.window);
    for (const ButtonRow& row : groupTabs) buttons.push_back(row.window);
    return buttons;
}

// Up, Down, Clear and, without the lock, Quit last. Print and Info open
// boxes that wait for Enter, Escape or a click on their own buttons, which a
// switch cannot give: the scan leaves them out rather than strand a child there.
std::vector<const ButtonRow*> CommandRows() {
    std::vector<const ButtonRow*> rows;
    for (int id : {ID_PREV_PAGE, ID_NEXT_PAGE, ID_CLEAR, ID_QUIT}) {
        if (id == ID_QUIT && CurrentSettings().lock) continue;
        if (const ButtonRow* row = FindMainButton(id)) rows.push_back(row);
    }
    return rows;
}

size_t ChoiceCount() {
    switch (scan.group) {
        case Group::Regions: return scan.regions.size();
        case Group::Colours: return kSwatchCount + kGroupCount;
        case Group::Commands: return CommandRows().size();
    }
    return 0;
}

void ArmQuit(bool armed) {
    if (scan.quitArmed == armed) return;
    scan.quitArmed = armed;
    if (const ButtonRow* quit = FindMainButton(ID_QUIT)) SendMessageA(quit->window, BM_SETSTATE, armed, 0);
}

void Show(HWND window) {
    // Another page came (Page Down, say) while the scan was among the regions of the last.
    if (scan.inside && scan.group == Group::Regions && scan.regionsOf != GetLoadPages().PageLoad()) scan.inside = false;
    PageHighlight& page = ThePageHighlight();
    page.SetColour(window, currentColor);
    std::vector<HWND> buttons;
    if (!scan.inside) {
        if (scan.group == Group::Colours) buttons = ColourButtons();
        if (scan.group == Group::Commands)
            for (const ButtonRow* row : CommandRows()) buttons.push_back(row->window);
    } else if (scan.group == Group::Colours) {
        buttons.push_back(ColourButtons()[scan.choice]);
    } else if (scan.group == Group::Commands) {
        buttons.push_back(CommandRows()[scan.choice]->window);
    }
    HighlightButtons(buttons);
    if (scan.group != Group::Regions) page.Hide(window);
    else if (!scan.inside) page.ShowEdge(window);
    else page.ShowRegion(window, scan.regions[scan.choice]);
}

void RestartTimer(HWND window) {
    if (!TwoSwitches()) SetTimer(window, kScanTimer, static_cast<UINT>(CurrentSettings().scanMs), nullptr);
}

void BackToRegions(HWND window) {
    ArmQuit(false);
    scan.inside = false;
    scan.group = Group::Regions;
    Show(window);
}

void Step(HWND window) {
    ArmQuit(false);
    if (!scan.inside) {
        scan.group = static_cast<Group>((static_cast<int>(scan.group) + 1) % kGroups);
    } else if (++scan.choice >= ChoiceCount()) {
        // Past the last choice, back to the groups, on this one.
        scan.inside = false;
    }
    Show(window);
    RestartTimer(window);
}

void Choose(HWND window) {
    if (!scan.inside) {
        if (scan.group == Group::Regions) {
            scan.regions = RegionOrder();
            scan.regionsOf = GetLoadPages().PageLoad();
        }
        scan.choice = 0;
        scan.inside = ChoiceCount() > 0;
        Show(window);
    } else if (scan.group == Group::Regions) {
        FillHighlightedRegion(window);
        BackToRegions(window);
    } else if (scan.group == Group::Colours) {
        const int id = scan.choice < kSwatchCount
                           ? ID_SWATCH_FIRST + static_cast<int>(scan.choice)
                           : ID_GROUP_FIRST + static_cast<int>(scan.choice - kSwatchCount);
        SendMessageA(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
        BackToRegions(window);
    } else {
        const int id = CommandRows()[scan.choice]->id;
        // Quit only when the choice is chosen a second time, the button shown pressed meanwhile.
        if (id == ID_QUIT && !scan.quitArmed) {
            ArmQuit(true);
        } else {
            BackToRegions(window);
            PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(id), 0);
        }
    }
    RestartTimer(window);
}

bool Acting(HWND window) {
    return scan.running && ScreenState == Coloring && !endingScreenUp && IsWindowEnabled(window);
}

// `repeat`: a key held down, which the keyboard repeats: the same press.
void Press(HWND window, Role role, bool repeat) {
    const DWORD now = timeGetTime();
    const auto r = static_cast<size_t>(role);
    const bool tremor = scan.moved[r] && now - scan.lastMove[r] < kTremorMs;
    scan.moved[r] = true;
    scan.lastMove[r] = now;
    if (repeat || tremor || !Acting(window)) return;
    if (role == Role::Step) Step(window);
    else Choose(window);
}

void Release(Role role) { scan.lastMove[static_cast<size_t>(role)] = timeGetTime(); }

// Space and the mouse step and Enter and A choose with two switches; with
// one, every switch chooses.
Role RoleOf(Source source) {
    if (!TwoSwitches()) return Role::Choose;
    return source == kSpace || source == kMouse ? Role::Step : Role::Choose;
}

bool SourceOf(WPARAM key, Source& source) {
    switch (key) {
        case VK_SPACE: source = kSpace; return true;
        case VK_RETURN: source = kEnter; return true;
        case VK_GAMEPAD_A: source = kGamepadA; return true;
        default: return false;
    }
}

}  // namespace

bool ScanningOn() { return CurrentSettings().scanning > 0; }

void StartScanningIfWanted(HWND window) {
    if (!ScanningOn() || scan.running) return;
    scan.running = true;
    // The left button is a switch wherever it is pressed, so the controls
    // take no clicks of their own.
    for (HWND button : ColourButtons()) EnableWindow(button, FALSE);
    for (const ButtonRow& row : mainButtons)
        if (row.window) EnableWindow(row.window, FALSE);
    BackToRegions(window);
    RestartTimer(window);
}

bool OnScanKeyDown(HWND window, WPARAM key, LPARAM flags) {
    Source source;
    if (!scan.running || !SourceOf(key, source)) return false;
    Press(window, RoleOf(source), (flags & kWasDown) != 0);
    return true;
}

bool OnScanKeyUp(HWND, WPARAM key) {
    Source source;
    if (!scan.running || !SourceOf(key, source)) return false;
    Release(RoleOf(source));
    return true;
}

void OnScanMouse(HWND window, UINT mouseMessage) {
    if (!scan.running) return;
    // A mouse button does not repeat.
    if (mouseMessage == WM_LBUTTONDOWN) Press(window, RoleOf(kMouse), false);
    else if (mouseMessage == WM_LBUTTONUP) Release(RoleOf(kMouse));
}

bool OnScanTimer(HWND window, WPARAM id) {
    if (id != kScanTimer) return false;
    // Not in the middle of a fill, a print or a dialog.
    if (Acting(window)) Step(window);
    return true;
}

std::vector<std::string> ModesWithoutMouse() {
    const GrownUpSettings& settings = CurrentSettings();
    std::vector<std::string> lines;
    // TRANSLATORS: the about box's small print says which ways to colour without a mouse are on; keep it short.
    if (settings.keyboard) lines.push_back(Translated("Keyboard colouring"));
    // TRANSLATORS: switch access, with two switches: one moves on, the other chooses.
    if (settings.scanning == 2) lines.push_back(Translated("Two switches"));
    if (settings.scanning == 1) {
        std::string seconds = std::to_string(settings.scanMs / 1000);
        if (int part = settings.scanMs % 1000; part) {
            std::string decimals = std::to_string(1000 + part).substr(1);
            while (decimals.back() == '0') decimals.pop_back();
            // TRANSLATORS: the decimal point of a number of seconds, as in 1.5.
            seconds += Translated(".") + decimals;
        }
        // TRANSLATORS: switch access with one switch, which moves on by itself every so many seconds ("1.5 s").
        lines.push_back(TranslatedWith("One switch, %s s", {seconds}));
    }
    return lines;
}

void ResetScanning() {
    scan = Scan{};
    ResetButtonHighlight();
}
