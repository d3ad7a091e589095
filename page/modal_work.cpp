// The modal frame, the per-step pump and the tick pacing of the fill and the clear.
#include "page/modal_work.h"

#include "platform/kernel/kernel.h"

namespace {
// GetTickCount moves every 15.625 ms.
constexpr uint32_t kTickMs = 16;
}  // namespace

HCURSOR currentCursor = nullptr;
HCURSOR waitCursor = nullptr;
POINT lastMousePos{0, 0};

namespace {
int running = 0;

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}
}  // namespace

ModalWork::ModalWork(HWND window) : m_window(window) {
    ++running;
    currentCursor = waitCursor;
    SetCursor(currentCursor);
    EnableWindow(window, FALSE);
}

ModalWork::~ModalWork() {
    EnableWindow(m_window, TRUE);
    MSG msg;
    while (PeekMessageA(&msg, m_window, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageA(&msg, m_window, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    --running;
    for (const MSG& held : m_heldBack) PostMessageA(held.hwnd, held.message, held.wParam, held.lParam);
}

bool ModalWork::Running() { return running > 0; }

bool ModalWork::PumpOneMessage() {
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
    }
    if (msg.message == WM_PAINT || msg.message == WM_TIMER) DispatchMessageA(&msg);
    else if (!IsInput(msg.message)) m_heldBack.push_back(msg);
    return true;
}

void ModalWork::PumpWaitingMessages(int most) {
    for (int i = 0; i < most && PumpOneMessage(); ++i) {
    }
}

void RestoreCursorAndFocus(HWND window) {
    GetCursorPos(&lastMousePos);
    PostMessageA(window, WM_MOUSEMOVE, 0,
                 MAKELPARAM(static_cast<WORD>(lastMousePos.x), static_cast<WORD>(lastMousePos.y)));
    SetFocus(window);
}

uint32_t WaitForNextTick(uint32_t lastFrame) {
    uint32_t now = GetTickCount();
    while (now - lastFrame < 1) {
        // The count is the time of the last system tick, and the next one
        // comes at most kTickMs later: one sleep to then instead of sixteen
        // wakeups, then a millisecond at a time.
        const uint32_t sinceTick = timeGetTime() - now;
        Sleep(sinceTick < kTickMs - 1 ? kTickMs - sinceTick : 1);
        now = GetTickCount();
    }
    return now;
}
