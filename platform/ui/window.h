// A window and a cursor as the window system keeps them: what HWND and
// HCURSOR point to.
#pragma once

#include <cstdint>
#include <string>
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
    uint64_t enabledAtMs = 0;  // input made before then came while it was disabled
    bool destroyed = false;
    RECT invalid{};  // client coordinates; empty when nothing to paint
    bool eraseNeeded = false;
    HGDIOBJ font = nullptr;
    UINT buttonState = 0;  // BST_PUSHED | BST_FOCUS for buttons
    bool buttonTracking = false;
    uint64_t serial = 0;   // creation order
};
