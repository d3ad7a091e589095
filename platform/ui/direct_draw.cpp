// The exclusive 1024 x 768 x 32 display mode, given by showing our screen
// full-screen on the monitor.
#include "platform/display/display.h"
#include "platform/display/screen_backend.h"
#include "platform/ui/screen_area.h"
#include "platform/ui/window_tree.h"

namespace {

// Offers the few IDirectDraw calls needed to go full-screen and back, passing the work to the
// current screen. The calls depend on order: SetCooperativeLevel must grant exclusive use before
// SetDisplayMode will switch, and RestoreDisplayMode acts only after a switch.
class ScreenMode final : public IDirectDraw {
public:
    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override {
        if (!platform::ui::IsLive(window) || window->parent) return DDERR_GENERIC;
        // Both flags are required together; a later call without them withdraws exclusive use.
        m_exclusive = (flags & (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) == (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN);
        return m_exclusive ? DD_OK : DDERR_GENERIC;
    }

    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel) override {
        if (!m_exclusive) return DDERR_NOEXCLUSIVEMODE;
        if (width != platform::kScreenWidth || height != platform::kScreenHeight || bitsPerPixel != 32)
            return DDERR_UNSUPPORTEDMODE;
        if (!platform::CurrentScreen().EnterFullScreen()) return DDERR_UNSUPPORTEDMODE;
        m_switched = true;
        return DD_OK;
    }

    HRESULT RestoreDisplayMode() override {
        if (m_switched) platform::CurrentScreen().LeaveFullScreen();
        // Clearing the flag makes a second restore do nothing but report success.
        m_switched = false;
        return DD_OK;
    }

    ULONG Release() override {
        // No reference count is kept, so the first Release ends the object.
        delete this;
        return 0;
    }

private:
    bool m_exclusive = false;
    bool m_switched = false;
};

}  // namespace

HRESULT DirectDrawCreate(void*, LPDIRECTDRAW* out, void*) {
    if (!out) return DDERR_GENERIC;
    *out = nullptr;
    // The result pointer is already null at this point, so a failed call leaves no stale object
    // behind.
    if (!platform::ui::Display().IsOpen()) return DDERR_NODIRECTDRAWHW;
    *out = new ScreenMode;
    return DD_OK;
}
