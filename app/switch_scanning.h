// Colouring by one or two switches: the highlight steps through the groups
// (the page's regions, the colours, the command buttons) and then through
// the group chosen. With one switch it steps on its own every scan_seconds
// and a press chooses; with two, Space steps and Enter chooses. A switch is
// Space, Enter, the left mouse button anywhere or a gamepad's A.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ui.h"

// `scanning` is 1 or 2.
bool ScanningOn();
// On the coloring screen, the scan starts on the regions group. Called as
// the coloring screen is composed.
void StartScanningIfWanted(HWND window);
// A switch going down (with the key-down's flags) or up; true when the key
// is a switch while scanning.
bool OnScanKeyDown(HWND window, WPARAM key, LPARAM flags);
bool OnScanKeyUp(HWND window, WPARAM key);
// The mouse message that made the window under the pointer choose its
// cursor: the left button is a switch wherever it is pressed.
void OnScanMouse(HWND window, UINT mouseMessage);
// The one-switch step; true when `id` is the scan's timer.
bool OnScanTimer(HWND window, WPARAM id);
// For grown-ups, one short line for each way of colouring without a mouse
// that the settings switched on.
std::vector<std::string> ModesWithoutMouse();
// Not scanning, as at process start.
void ResetScanning();
