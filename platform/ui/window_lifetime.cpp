// Making and destroying windows: the screen opens with the first top-level
// window and closes with the last; a window destroyed leaves no focus,
// capture, timer or message behind.
#include <cstdio>

#include "platform/ui/built_in_classes.h"
#include "platform/ui/input_state.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

using namespace platform;
using namespace platform::ui;

// Builds a window from its registered class, links it into the tree and only then sends
// WM_NCCREATE and WM_CREATE, so the procedure can already use its own handle. Destruction keeps
// the handle live through WM_DESTROY, the children's destruction and WM_NCDESTROY, and then drops
// it from queue, input and tree. The memory goes only when no dispatch is running, because a
// procedure may destroy the very window it is running for.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                     int width, int height, HWND parent, void* menuOrId, HINSTANCE instance,
                     LPVOID param) {
    EnsureBuiltInClasses();
    const WindowTree::RegisteredClass* cls = Tree().FindClass(className);
    if (!cls) return nullptr;
    bool child = (style & WS_CHILD) != 0;
    if (child && !IsLive(parent)) return nullptr;
    if (!child && !Display().IsOpen()) {
        std::string why;
        if (!Display().Open(why)) {
            std::fprintf(stderr, "tintwell17: %s\n", why.c_str());
            return nullptr;
        }
        Queue().AdoptCurrentThread();
    }
    HICON icon = cls->windowClass.hIcon;
    if (!child && icon && !icon->images.empty()) CurrentScreen().SetIcon(icon->images.front());

    auto* w = new Window;
    w->className = cls->name;
    w->proc = cls->windowClass.lpfnWndProc;
    w->title = title ? title : "";
    // Visibility lives in the visible flag, which ShowWindow sets at the end; GetWindowLongPtrA
    // adds the bit back.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->rect = RECT{x, y, x + width, y + height};
    w->enabled = (style & WS_DISABLED) == 0;
    if (child) {
        w->parent = parent;
        w->id = static_cast<int>(reinterpret_cast<intptr_t>(menuOrId));
    } else {
        w->owner = IsLive(parent) ? parent : nullptr;
    }
    Tree().Adopt(w);

    CREATESTRUCTA cs{param, instance, menuOrId, parent, height, width, y, x,
                     static_cast<LONG>(style), title, className, exStyle};
    // A zero from WM_NCCREATE skips WM_CREATE; that or a -1 from WM_CREATE abandons the window.
    if (!Dispatch(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        Dispatch(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(w);
        return nullptr;
    }
    // The procedure may have destroyed the window and still reported success, so the pointer is
    // looked up before it is used.
    if (!IsLive(w)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(w, SW_SHOW);
    return w;
}

BOOL DestroyWindow(HWND window) {
    // The window stays live during its own WM_DESTROY; the flag turns away a second call made from
    // there.
    if (!IsLive(window) || window->destroyed) return FALSE;
    window->destroyed = true;
    bool topLevel = window->parent == nullptr;
    bool wasVisible = IsWindowVisible(window);
    RECT covered = ScreenRectOf(window);
    if (GetCapture() == window) ReleaseCapture();
    // The focus may be on a descendant, so the walk goes up from it.
    for (Window* f = GetFocus(); f; f = f->parent)
        if (f == window) {
            SetFocus(window->parent);
            break;
        }

    // Children are freed with their parent, when this call is done with all.
    Tree().OpenDispatch();
    Dispatch(window, WM_DESTROY, 0, 0);
    // Iterates over a copy, because burying a child removes it from this list.
    for (Window* child : std::vector<Window*>(window->children)) DestroyWindow(child);
    Dispatch(window, WM_NCDESTROY, 0, 0);
    Tree().CloseDispatch();

    Queue().ForgetWindow(window);
    Input().ForgetWindow(window);
    Tree().Bury(window);

    if (wasVisible) InvalidateTopLevelUnder(covered);
    if (topLevel && Tree().TopLevel().empty()) Display().Close();
    // Frees nothing inside an outer dispatch; the outermost Dispatch does it on its way out.
    Tree().FreeBuried();
    return TRUE;
}
