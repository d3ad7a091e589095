// The window system's own state: classes and the window tree, the queues and
// timers, focus and input, the screen. Only platform code includes this.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/display/screen_backend.h"
#include "platform/gdi/framebuffer.h"
#include "platform/ui/ui.h"

// A cursor, or an icon (HICON is the same handle).
struct CursorObject {
    platform::CursorShape shape;
    bool system = false;  // shared for the whole run: never freed
    std::vector<platform::Framebuffer> images;  // icons: one image a size, largest first, 0xAARRGGBB
};

struct Window {
    std::string className;
    WNDPROC proc = nullptr;
    std::string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    Window* parent = nullptr;  // child windows: the parent
    Window* owner = nullptr;   // top-level windows: the owner, if any
    std::vector<Window*> children;  // front to back
    RECT rect{};                    // parent's client coordinates (screen for top-level)
    int id = 0;
    intptr_t userData = 0;
    intptr_t dialogResult = 0;
    bool visible = false;
    bool enabled = true;
    bool destroyed = false;
    RECT invalid{};  // client coordinates; empty when nothing to paint
    bool eraseNeeded = false;
    HGDIOBJ font = nullptr;
    UINT buttonState = 0;  // BST_PUSHED | BST_FOCUS for buttons
    bool buttonTracking = false;
    uint64_t serial = 0;   // creation order
};

namespace platform::ui {

struct QueuedMessage {
    MSG msg{};
    uint32_t translatedChar = 0;  // key downs: the character TranslateMessage posts
    // Input waits as it came from the screen and finds its window only when
    // it is taken, so that a capture or a disabling done meanwhile counts.
    bool unrouted = false;
    InputEvent event{};
};

struct Timer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT period = 0;
    uint64_t due = 0;
};

// Classes and the window tree.
struct WindowTree {
    std::unordered_map<std::string, WNDCLASSEXA> classes;
    std::unordered_map<std::string, std::string> classNames;  // lower-case key -> stored name
    bool builtInClassesRegistered = false;
    std::unordered_set<Window*> live;
    std::vector<Window*> topLevel;  // front to back
    std::vector<Window*> doomed;    // destroyed, freed when no dispatch runs
    int dispatchDepth = 0;
    uint64_t nextSerial = 1;
};

// The UI thread's queues and timers, and what other threads may post to it.
struct MessageQueue {
    std::mutex postedLock;
    std::deque<QueuedMessage> posted;  // guarded by postedLock
    bool quitPosted = false;           // guarded by postedLock
    int quitCode = 0;
    std::deque<QueuedMessage> inputEvents;
    std::vector<Timer> timers;
    bool failSetTimer = false;
    std::thread::id uiThread;
    std::string activationToken;  // guarded by postedLock
};

// Focus, capture, activation and the pointer.
struct InputState {
    HWND focus = nullptr;
    HWND focusBeforeDeactivation = nullptr;
    HWND capture = nullptr;
    bool appActive = false;
    bool minimized = false;
    POINT cursorPos{0, 0};
    HCURSOR cursor = nullptr;
};

// The screen the windows draw on and the part of it not yet presented.
struct ScreenArea {
    std::atomic<bool> backendOpen{false};
    bool shownOnce = false;
    Framebuffer screen{kScreenWidth, kScreenHeight};
    RECT dirty{};
    uint64_t lastPresentMs = 0;
};

// The window system: four parts, each owning one thing.
struct WindowSystem {
    WindowTree tree;
    MessageQueue queue;
    InputState input;
    ScreenArea display;
};

// Each part alone, for the code that works on it.
WindowTree& Tree();
MessageQueue& Queue();
InputState& Input();
ScreenArea& Display();
bool IsLive(HWND window);
RECT ScreenRectOf(HWND window);
// The parts of a window's client area that are visible on the screen.
std::vector<RECT> VisibleRegion(HWND window);
HWND WindowAtPoint(POINT screenPoint);
bool IsEffectivelyEnabled(HWND window);
HWND MainWindow();
void NoteDrawn(const RECT& screenRect);
void PresentChanges(bool idle);
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Built-in classes.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void RegisterMessageBoxClass();
void RegisterDialogClass();
void RegisterBuiltInClasses();

}  // namespace platform::ui
