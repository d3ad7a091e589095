// Window classes and the window tree: which windows live, their order front
// to back, and the windows destroyed during a dispatch, freed after it.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ui/window.h"

namespace platform::ui {

class WindowTree {
public:
    struct RegisteredClass {
        WNDCLASSEXA windowClass;
        std::string name;  // as registered; lookups ignore case
    };

    // True the first time: the system's own classes are then registered.
    bool FirstUseOfClasses();
    // Class names match whatever their case; false when the name is taken.
    bool RegisterClass(const WNDCLASSEXA& windowClass);
    size_t ClassCount() const { return m_classes.size(); }
    // Null when no class has the name.
    const RegisteredClass* FindClass(const char* name) const;

    bool IsLive(HWND window) const { return window && m_live.count(window) != 0; }
    // Takes a new window in, in front of its siblings (children: behind).
    void Adopt(Window* window);
    // Moves a window in front of its siblings.
    void BringToFront(Window* window);
    // Takes a destroyed window out; it is freed when no dispatch runs.
    void Bury(Window* window);
    // Top-level windows, front to back.
    const std::vector<Window*>& TopLevel() const { return m_topLevel; }
    size_t LiveCount() const { return m_live.size(); }
    uint64_t CreatedCount() const { return m_nextSerial - 1; }

    // A window procedure runs while a dispatch is open: what it destroys
    // stays allocated until the outermost dispatch has closed.
    void OpenDispatch() { ++m_dispatchDepth; }
    void CloseDispatch() { --m_dispatchDepth; }
    void FreeBuried();

    // Frees every window and forgets every class.
    void Reset();

private:
    void Unlink(Window* window);

    std::unordered_map<std::string, RegisteredClass> m_classes;  // by lower-case name
    bool m_builtInClassesRegistered = false;
    std::unordered_set<Window*> m_live;
    std::vector<Window*> m_topLevel;  // front to back
    std::vector<Window*> m_buried;
    int m_dispatchDepth = 0;
    uint64_t m_nextSerial = 1;
};

WindowTree& Tree();

bool IsLive(HWND window);
RECT ScreenRectOf(HWND window);
// The parts of a window's client area that are visible on the screen.
std::vector<RECT> VisibleRegion(HWND window);
HWND WindowAtPoint(POINT screenPoint);
bool IsEffectivelyEnabled(HWND window);
HWND MainWindow();
// The first visible window, front to back and parents before children, that
// has something to paint; with a filter, only that window.
HWND WindowNeedingPaint(HWND filter);
// Every top-level window repaints its part of a screen rectangle, as when
// a window that lay there moved, hid or went away.
void InvalidateTopLevelUnder(const RECT& screenRect);
// Calls the window's procedure; null or dead windows get nothing.
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::ui
