// Window classes and the window tree: lookup, geometry and the visible
// parts of each window.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/ui/built_in_classes.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_tree.h"

namespace platform::ui {

namespace {

// Keeps the registered classes and the tree of windows, each level ordered front to back, and
// answers from that order which window is hit, which parts show and which needs painting. A handle
// is valid while it is in the live set, and the public calls below check that before following the
// pointer. Burying a window ends its validity at once but leaves its memory until the dispatch
// depth is zero. Rectangles are relative to the parent, so work across windows goes through screen
// coordinates.
std::string Lower(const char* s) {
    std::string out(s ? s : "");
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Depth first, a parent before its children and front windows before those behind. A hidden window
// hides its whole subtree from the search, and a filter matches that one window, not its children.
HWND FirstNeedingPaint(const std::vector<Window*>& level, HWND filter) {
    for (Window* w : level) {
        if (!w->visible) continue;
        if (!IsEmpty(w->invalid) && (!filter || filter == w)) return w;
        if (HWND child = FirstNeedingPaint(w->children, filter)) return child;
    }
    return nullptr;
}

}  // namespace

// The flag is set before the caller registers anything, so a registration that comes back through
// RegisterClassExA does not start over.
bool WindowTree::FirstUseOfClasses() {
    if (m_builtInClassesRegistered) return false;
    m_builtInClassesRegistered = true;
    return true;
}

bool WindowTree::RegisterClass(const WNDCLASSEXA& windowClass) {
    std::string key = Lower(windowClass.lpszClassName);
    if (m_classes.count(key)) return false;
    // The lower-case key makes "Button" and "BUTTON" the same class, so the second is refused; the
    // name is kept as first written.
    m_classes[key] = RegisteredClass{windowClass, windowClass.lpszClassName};
    return true;
}

const WindowTree::RegisteredClass* WindowTree::FindClass(const char* name) const {
    auto found = m_classes.find(Lower(name));
    return found == m_classes.end() ? nullptr : &found->second;
}

void WindowTree::Adopt(Window* window) {
    window->serial = m_nextSerial++;
    // A new child goes behind its siblings, while a new top-level window goes in front of the
    // others.
    if (window->parent) window->parent->children.push_back(window);
    else m_topLevel.insert(m_topLevel.begin(), window);
    m_live.insert(window);
}

void WindowTree::Unlink(Window* window) {
    auto& list = window->parent ? window->parent->children : m_topLevel;
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

void WindowTree::BringToFront(Window* window) {
    Unlink(window);
    auto& list = window->parent ? window->parent->children : m_topLevel;
    list.insert(list.begin(), window);
}

// From here IsLive is false, yet code still running for the window can touch its memory until
// FreeBuried.
void WindowTree::Bury(Window* window) {
    Unlink(window);
    m_live.erase(window);
    m_buried.push_back(window);
}

void WindowTree::FreeBuried() {
    if (m_dispatchDepth > 0) return;
    for (Window* w : m_buried) delete w;
    m_buried.clear();
}

// Bury moves a window from one set to the other, so none is deleted twice. The serial counter is
// left running.
void WindowTree::Reset() {
    for (Window* w : m_live) delete w;
    for (Window* w : m_buried) delete w;
    m_live.clear();
    m_buried.clear();
    m_topLevel.clear();
    m_classes.clear();
    m_builtInClassesRegistered = false;
    m_dispatchDepth = 0;
}

bool IsLive(HWND window) { return Tree().IsLive(window); }

// The system's own classes exist before the program registers any.
void EnsureBuiltInClasses() {
    if (Tree().FirstUseOfClasses()) RegisterBuiltInClasses();
}

RECT ScreenRectOf(HWND window) {
    // A child at 10,20 in a top-level window at 100,50 lands at 110,70.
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
    // A child shows nothing outside any of its ancestors.
    for (Window* p = window->parent; p; p = p->parent) bounds = Intersect(bounds, ScreenRectOf(p));
    bounds = Intersect(bounds, RECT{0, 0, kScreenWidth, kScreenHeight});
    if (IsEmpty(bounds)) return region;
    region.push_back(bounds);

    // Replaces each piece by what remains of it outside r, so the region stays a list of plain
    // rectangles.
    auto cut = [&region](const RECT& r) {
        std::vector<RECT> next;
        for (const RECT& piece : region) SubtractRect(piece, r, next);
        region.swap(next);
    };
    // Windows in front: top-level windows above ours, and siblings above us
    // that we are asked to stay out of.
    Window* top = window;
    while (top->parent) top = top->parent;
    for (Window* other : Tree().TopLevel()) {
        // The list runs front to back: whatever follows our own top-level window is behind it and
        // covers nothing.
        if (other == top) break;
        if (other->visible) cut(other->rect);
    }
    // Repeated for each ancestor below the top level, since a sibling in front of a parent covers
    // the parent's children too.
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

// Goes down one level at a time, taking the frontmost visible window that holds the point. A child
// reaching outside its parent is not hit there, and disabled windows are still found.
HWND WindowAtPoint(POINT pt) {
    const std::vector<Window*>* level = &Tree().TopLevel();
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

// The oldest top-level window without an owner; bringing another to the front does not change the
// answer.
HWND MainWindow() {
    Window* main = nullptr;
    for (Window* w : Tree().TopLevel())
        if (!w->owner && (!main || w->serial < main->serial)) main = w;
    return main;
}

// The depth count protects the window while its procedure runs. Calls nest, and buried windows are
// freed only when the outermost one returns; the result is held aside because the window may be
// gone by then.
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(window) || !window->proc) return 0;
    Tree().OpenDispatch();
    LRESULT result = window->proc(window, message, wParam, lParam);
    Tree().CloseDispatch();
    Tree().FreeBuried();
    return result;
}

HWND FindTopLevelWindow(const std::string& title) {
    for (Window* w : Tree().TopLevel())
        if (w->title == title) return w;
    return nullptr;
}

void InvalidateTopLevelUnder(const RECT& screenRect) {
    for (Window* w : Tree().TopLevel()) {
        // For a window whose left edge is at 40, a screen span of 0 to 100 is first clipped to
        // start at 40, then shifted to start at 0.
        RECT local = Offset(Intersect(screenRect, w->rect), -w->rect.left, -w->rect.top);
        if (!IsEmpty(local)) InvalidateRect(w, &local, TRUE);
    }
}

HWND WindowNeedingPaint(HWND filter) { return FirstNeedingPaint(Tree().TopLevel(), filter); }

}  // namespace platform::ui

using namespace platform;
using namespace platform::ui;

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    EnsureBuiltInClasses();
    if (!Tree().RegisterClass(*wc)) return 0;
    return static_cast<ATOM>(Tree().ClassCount());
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
        // The style cannot be changed here: it gets 0 like an unknown index.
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
    // One byte is kept for the terminator: "Hello" with size 4 gives "Hel" and returns 3.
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
    // The old place is noted before the move, as that is the area to repaint underneath.
    RECT before = ScreenRectOf(window);
    RECT r = window->rect;
    if (!(flags & SWP_NOMOVE)) r = Offset(r, x - r.left, y - r.top);
    // Sized from the corner the move has just set: 5 by 5 at 50,60 ends at 55,65.
    if (!(flags & SWP_NOSIZE)) r = RECT{r.left, r.top, r.left + cx, r.top + cy};
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) {
        Tree().BringToFront(window);
    }
    window->rect = r;
    if (IsWindowVisible(window)) {
        HWND under = window->parent ? window->parent : nullptr;
        if (under) {
            RECT local = Offset(before, -ScreenRectOf(under).left, -ScreenRectOf(under).top);
            InvalidateRect(under, &local, TRUE);
        } else {
            InvalidateTopLevelUnder(before);  // the window itself repaints whole just below
        }
        InvalidateRect(window, nullptr, TRUE);
    }
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    // HWND_TOP is null, so without SWP_NOZORDER the null here would raise the window.
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}
