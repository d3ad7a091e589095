// Window classes and the window tree: creation, destruction, lookup, geometry
// and the visible parts of each window.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/gdi/framebuffer.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/key_state.h"
#include "platform/ui/window_system.h"

namespace platform::ui {

namespace {

std::string Lower(const char* s) {
    std::string out(s ? s : "");
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void FreeDoomed() {
    if (Tree().dispatchDepth > 0) return;
    for (Window* w : Tree().doomed) delete w;
    Tree().doomed.clear();
}

// The system's own classes exist before the program registers any.
void EnsureBuiltInClasses() {
    if (Tree().builtInClassesRegistered) return;
    Tree().builtInClassesRegistered = true;
    RegisterBuiltInClasses();
}

void Unlink(Window* w) {
    auto& list = w->parent ? w->parent->children : Tree().topLevel;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

// Made once and never freed, so that no thread meets it destroyed at exit.
WindowSystem& State() {
    static WindowSystem* ws = [] {
        auto* s = new WindowSystem;
        s->queue.uiThread = std::this_thread::get_id();
        return s;
    }();
    return *ws;
}

}  // namespace

WindowTree& Tree() { return State().tree; }
MessageQueue& Queue() { return State().queue; }
InputState& Input() { return State().input; }
ScreenArea& Display() { return State().display; }

bool IsLive(HWND window) { return window && Tree().live.count(window) != 0; }

RECT ScreenRectOf(HWND window) {
    RECT r = window->rect;
    for (Window* p = window->parent; p; p = p->parent) r = Offset(r, p->rect.left, p->rect.top);
    return r;
}

std::vector<RECT> VisibleRegion(HWND window) {
    std::vector<RECT> region;
    if (!window) return region;
    for (Window* w = window; w; w = w->parent)
        if (!w->visible) return region;
    RECT bounds = ScreenRectOf(window);
    for (Window* p = window->parent; p; p = p->parent) bounds = Intersect(bounds, ScreenRectOf(p));
    bounds = Intersect(bounds, RECT{0, 0, kScreenWidth, kScreenHeight});
    if (IsEmpty(bounds)) return region;
    region.push_back(bounds);

    auto cut = [&region](const RECT& r) {
        std::vector<RECT> next;
        for (const RECT& piece : region) SubtractRect(piece, r, next);
        region.swap(next);
    };
    // Windows in front: top-level windows above ours, and siblings above us
    // that we are asked to stay out of.
    Window* top = window;
    while (top->parent) top = top->parent;
    for (Window* other : Tree().topLevel) {
        if (other == top) break;
        if (other->visible) cut(other->rect);
    }
    for (Window* w = window; w->parent; w = w->parent) {
        if (!(w->style & WS_CLIPSIBLINGS)) continue;
        for (Window* sibling : w->parent->children) {
            if (sibling == w) break;
            if (sibling->visible) cut(ScreenRectOf(sibling));
        }
    }
    if (window->style & WS_CLIPCHILDREN)
        for (Window* child : window->children)
            if (child->visible) cut(ScreenRectOf(child));
    return region;
}

HWND WindowAtPoint(POINT pt) {
    std::vector<Window*>* level = &Tree().topLevel;
    Window* found = nullptr;
    for (;;) {
        Window* hit = nullptr;
        for (Window* w : *level) {
            if (!w->visible) continue;
            if (Contains(ScreenRectOf(w), pt.x, pt.y)) {
                hit = w;
                break;
            }
        }
        if (!hit) return found;
        found = hit;
        level = &hit->children;
    }
}

bool IsEffectivelyEnabled(HWND window) {
    for (Window* w = window; w; w = w->parent)
        if (!w->enabled) return false;
    return true;
}

HWND MainWindow() {
    Window* main = nullptr;
    for (Window* w : Tree().topLevel)
        if (!w->owner && (!main || w->serial < main->serial)) main = w;
    return main;
}

LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(window) || !window->proc) return 0;
    ++Tree().dispatchDepth;
    LRESULT result = window->proc(window, message, wParam, lParam);
    --Tree().dispatchDepth;
    FreeDoomed();
    return result;
}

HWND FindTopLevelWindow(const std::string& title) {
    for (Window* w : Tree().topLevel)
        if (w->title == title) return w;
    return nullptr;
}

void ResetWindowSystem() {
    for (Window* w : Tree().live) delete w;
    for (Window* w : Tree().doomed) delete w;
    Tree().live.clear();
    Tree().doomed.clear();
    Tree().topLevel.clear();
    Tree().classes.clear();
    Tree().classNames.clear();
    Tree().builtInClassesRegistered = false;
    {
        std::lock_guard lock(Queue().postedLock);
        Queue().posted.clear();
        Queue().quitPosted = false;
        Queue().activationToken.clear();
    }
    Queue().inputEvents.clear();
    Queue().timers.clear();
    Input().focus = Input().focusBeforeDeactivation = Input().capture = nullptr;
    Input().appActive = Input().minimized = Display().backendOpen = Display().shownOnce = false;
    Input().cursorPos = POINT{0, 0};
    Input().cursor = nullptr;
    Display().screen = Framebuffer(kScreenWidth, kScreenHeight);
    Display().dirty = RECT{};
    Display().lastPresentMs = 0;
    Tree().dispatchDepth = 0;
    Queue().failSetTimer = false;
    Queue().uiThread = std::this_thread::get_id();
    ForgetKeysDown();
}

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    EnsureBuiltInClasses();
    std::string key = Lower(wc->lpszClassName);
    if (Tree().classes.count(key)) return 0;
    Tree().classes[key] = *wc;
    Tree().classNames[key] = wc->lpszClassName;
    return static_cast<ATOM>(Tree().classes.size());
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, void* menuOrId, HINSTANCE instance,
                     LPVOID param) {
    EnsureBuiltInClasses();
    auto cls = Tree().classes.find(Lower(className));
    if (cls == Tree().classes.end()) return nullptr;
    bool child = (style & WS_CHILD) != 0;
    if (child && !IsLive(parent)) return nullptr;
    if (!child && !Display().backendOpen) {
        std::string why;
        if (!CurrentScreen().Open(why)) {
            std::fprintf(stderr, "tintwell17: %s\n", why.c_str());
            return nullptr;
        }
        Display().backendOpen = true;
        Queue().uiThread = std::this_thread::get_id();
    }
    HICON icon = cls->second.hIcon;
    if (!child && icon && !icon->images.empty()) CurrentScreen().SetIcon(icon->images.front());

    auto* w = new Window;
    w->className = Tree().classNames[Lower(className)];
    w->proc = cls->second.lpfnWndProc;
    w->title = title ? title : "";
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->rect = RECT{x, y, x + width, y + height};
    w->enabled = (style & WS_DISABLED) == 0;
    w->serial = Tree().nextSerial++;
    if (child) {
        w->parent = parent;
        w->id = static_cast<int>(reinterpret_cast<intptr_t>(menuOrId));
        parent->children.push_back(w);
    } else {
        w->owner = IsLive(parent) ? parent : nullptr;
        Tree().topLevel.insert(Tree().topLevel.begin(), w);
    }
    Tree().live.insert(w);

    CREATESTRUCTA cs{param, instance, menuOrId, parent, height, width, y, x,
                     static_cast<LONG>(style), title, className, exStyle};
    if (!Dispatch(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        Dispatch(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(w);
        return nullptr;
    }
    if (!IsLive(w)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    return w;
}

BOOL DestroyWindow(HWND window) {
    if (!IsLive(window) || window->destroyed) return FALSE;
    window->destroyed = true;
    bool topLevel = window->parent == nullptr;
    bool wasVisible = IsWindowVisible(window);
    RECT covered = ScreenRectOf(window);
    if (Input().capture == window) ReleaseCapture();
    for (Window* f = Input().focus; f; f = f->parent)
        if (f == window) {
            SetFocus(window->parent);
            break;
        }

    // Children are freed with their parent, when this call is done with all.
    ++Tree().dispatchDepth;
    Dispatch(window, WM_DESTROY, 0, 0);
    for (Window* child : std::vector<Window*>(window->children)) DestroyWindow(child);
    Dispatch(window, WM_NCDESTROY, 0, 0);
    --Tree().dispatchDepth;

    Queue().timers.erase(std::remove_if(Queue().timers.begin(), Queue().timers.end(),
                                   [window](const Timer& t) { return t.window == window; }),
                    Queue().timers.end());
    Queue().inputEvents.erase(std::remove_if(Queue().inputEvents.begin(), Queue().inputEvents.end(),
                                  [window](const QueuedMessage& q) { return q.msg.hwnd == window; }),
                   Queue().inputEvents.end());
    {
        std::lock_guard lock(Queue().postedLock);
        Queue().posted.erase(std::remove_if(Queue().posted.begin(), Queue().posted.end(),
                                       [window](const QueuedMessage& q) { return q.msg.hwnd == window; }),
                        Queue().posted.end());
    }
    if (Input().focus == window) Input().focus = nullptr;
    if (Input().focusBeforeDeactivation == window) Input().focusBeforeDeactivation = nullptr;
    Unlink(window);
    Tree().live.erase(window);
    Tree().doomed.push_back(window);

    if (wasVisible) {
        for (Window* w : Tree().topLevel) {
            RECT local = Offset(Intersect(covered, w->rect), -w->rect.left, -w->rect.top);
            if (!IsEmpty(local)) InvalidateRect(w, &local, TRUE);
        }
    }
    if (topLevel && Tree().topLevel.empty() && Display().backendOpen) {
        CurrentScreen().Close();
        Display().backendOpen = false;
    }
    FreeDoomed();
    return TRUE;
}

BOOL IsWindow(HWND window) { return IsLive(window) ? TRUE : FALSE; }

HWND GetParent(HWND window) {
    if (!IsLive(window)) return nullptr;
    return window->parent ? window->parent : window->owner;
}

HWND GetDlgItem(HWND parent, int id) {
    if (!IsLive(parent)) return nullptr;
    for (Window* child : parent->children)
        if (child->id == id) return child;
    return nullptr;
}

int GetDlgCtrlID(HWND window) { return IsLive(window) ? window->id : 0; }

intptr_t GetWindowLongPtrA(HWND window, int index) {
    if (!IsLive(window)) return 0;
    switch (index) {
        case GWL_STYLE: return static_cast<intptr_t>(window->style | (window->visible ? WS_VISIBLE : 0) |
                                                     (window->enabled ? 0 : WS_DISABLED));
        case GWLP_ID: return window->id;
        case GWLP_USERDATA: return window->userData;
        case DWLP_MSGRESULT: return window->dialogResult;
        default: return 0;
    }
}

intptr_t SetWindowLongPtrA(HWND window, int index, intptr_t value) {
    if (!IsLive(window)) return 0;
    intptr_t old = GetWindowLongPtrA(window, index);
    switch (index) {
        case GWLP_ID: window->id = static_cast<int>(value); break;
        case GWLP_USERDATA: window->userData = value; break;
        case DWLP_MSGRESULT: window->dialogResult = value; break;
        default: return 0;
    }
    return old;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    if (!IsLive(window)) return FALSE;
    window->title = text ? text : "";
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

int GetWindowTextA(HWND window, LPSTR buffer, int size) {
    if (!IsLive(window) || !buffer || size <= 0) return 0;
    int n = static_cast<int>(std::min<size_t>(window->title.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, window->title.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (!IsLive(window) || !rect) return FALSE;
    *rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (!IsLive(window) || !rect) return FALSE;
    *rect = ScreenRectOf(window);
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!IsLive(window)) return FALSE;
    RECT before = ScreenRectOf(window);
    RECT r = window->rect;
    if (!(flags & SWP_NOMOVE)) r = Offset(r, x - r.left, y - r.top);
    if (!(flags & SWP_NOSIZE)) r = RECT{r.left, r.top, r.left + cx, r.top + cy};
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) {
        Unlink(window);
        auto& list = window->parent ? window->parent->children : Tree().topLevel;
        list.insert(list.begin(), window);
    }
    window->rect = r;
    if (IsWindowVisible(window)) {
        HWND under = window->parent ? window->parent : nullptr;
        if (under) {
            RECT local = Offset(before, -ScreenRectOf(under).left, -ScreenRectOf(under).top);
            InvalidateRect(under, &local, TRUE);
        } else {
            for (Window* w : Tree().topLevel) {
                RECT local = Offset(Intersect(before, w->rect), -w->rect.left, -w->rect.top);
                if (w != window && !IsEmpty(local)) InvalidateRect(w, &local, TRUE);
            }
        }
        InvalidateRect(window, nullptr, TRUE);
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}
