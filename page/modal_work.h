// The frame around the page animations, which run their own message pump
// with the main window disabled: the wait cursor before, and afterwards the
// input given meanwhile dropped and the cursor chosen anew.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ui.h"

// The cursor the main window shows, the wait cursor shown during the work,
// and where the pointer was when the work ended.
extern HCURSOR currentCursor;
extern HCURSOR waitCursor;
extern POINT lastMousePos;

// While one lives: the wait cursor, the window disabled, and a pump that
// lets only paints and timers through. Input that waits is dropped; any
// other message is held back and posted again when the work ends, so that
// nothing handled mid-wave can turn, load, clear or close the page under it.
class ModalWork {
public:
    explicit ModalWork(HWND window);
    // Window enabled; queued keyboard and mouse input for it dropped.
    ~ModalWork();
    ModalWork(const ModalWork&) = delete;
    ModalWork& operator=(const ModalWork&) = delete;

    // Handles one waiting message of the thread, if any; false when there
    // was none. A quit request is put back for the main loop rather than
    // swallowed here, and counts as none.
    bool PumpOneMessage();
    // Handles up to `most` waiting messages: the pump of as many steps of a wave.
    void PumpWaitingMessages(int most);

    // True while any modal work runs.
    static bool Running();

private:
    HWND m_window;
    std::vector<MSG> m_heldBack;
};

// A mouse move at the pointer's place, so the cursor fits it; focus back.
void RestoreCursorAndFocus(HWND window);

// Waits until GetTickCount differs from `lastFrame` and returns it: one
// refresh per tick at most. Sleeps until the tick is due rather than
// spinning.
uint32_t WaitForNextTick(uint32_t lastFrame);
