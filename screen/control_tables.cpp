// The control tables: ids, places and sizes of every control.
#include "screen/control_tables.h"

#include <algorithm>
#include <iterator>

ButtonRow mainButtons[kMainButtonCount] = {
    {nullptr, 1008, 450, 538, 128, 50},  // OK
    {nullptr, 1001, 13, 20, 128, 50},    // Quit
    {nullptr, 1002, 447, 15, 64, 60},    // Print
    {nullptr, 1003, 513, 15, 64, 60},    // Clear
    {nullptr, 1005, 885, 20, 128, 50},   // Info
    {nullptr, 1006, 350, 694, 64, 60},   // Up
    {nullptr, 1007, 609, 694, 64, 60},   // Down
};

// Four tabs left of Print and Clear, four right of them.
ButtonRow groupTabs[kGroupCount] = {
    {nullptr, 2000, 154, 9, 60, 65}, {nullptr, 2001, 228, 9, 60, 65}, {nullptr, 2002, 302, 9, 60, 65},
    {nullptr, 2003, 376, 9, 60, 65}, {nullptr, 2004, 589, 9, 60, 65}, {nullptr, 2005, 663, 9, 60, 65},
    {nullptr, 2006, 737, 9, 60, 65}, {nullptr, 2007, 811, 9, 60, 65},
};

// Down the left border, along the bottom on either side of Up, the title
// strip and Down, then up the right border.
ButtonRow swatchButtons[kSwatchCount] = {
    {nullptr, 2008, 15, 109, 64, 64},  {nullptr, 2009, 15, 174, 64, 64},  {nullptr, 2010, 15, 239, 64, 64},
    {nullptr, 2011, 15, 304, 64, 64},  {nullptr, 2012, 15, 369, 64, 64},  {nullptr, 2013, 15, 434, 64, 64},
    {nullptr, 2014, 15, 499, 64, 64},  {nullptr, 2015, 15, 564, 64, 64},  {nullptr, 2016, 15, 629, 64, 64},
    {nullptr, 2017, 15, 694, 64, 64},  {nullptr, 2018, 80, 694, 64, 64},  {nullptr, 2019, 145, 694, 64, 64},
    {nullptr, 2020, 210, 694, 64, 64}, {nullptr, 2021, 275, 694, 64, 64}, {nullptr, 2022, 689, 694, 64, 64},
    {nullptr, 2023, 754, 694, 64, 64}, {nullptr, 2024, 819, 694, 64, 64}, {nullptr, 2025, 884, 694, 64, 64},
    {nullptr, 2026, 949, 694, 64, 64}, {nullptr, 2027, 949, 629, 64, 64}, {nullptr, 2028, 949, 564, 64, 64},
    {nullptr, 2029, 949, 499, 64, 64}, {nullptr, 2030, 949, 434, 64, 64}, {nullptr, 2031, 949, 369, 64, 64},
    {nullptr, 2032, 949, 304, 64, 64}, {nullptr, 2033, 949, 239, 64, 64}, {nullptr, 2034, 949, 174, 64, 64},
    {nullptr, 2035, 949, 109, 64, 64},
};

ButtonRow* FindMainButton(int id) {
    auto row = std::find_if(std::begin(mainButtons), std::end(mainButtons),
                            [id](const ButtonRow& button) { return button.id == id; });
    return row == std::end(mainButtons) ? nullptr : row;
}

void ResetControlTables() {
    for (ButtonRow& button : mainButtons) button.window = nullptr;
    for (ButtonRow& button : groupTabs) button.window = nullptr;
    for (ButtonRow& button : swatchButtons) button.window = nullptr;
}
