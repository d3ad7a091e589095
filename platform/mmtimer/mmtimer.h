// Multimedia timers: the timer's capabilities, period requests and periodic
// events run on the timer thread, paced by absolute deadlines on the clock.
#pragma once

#include "platform/win/multimedia.h"

struct TIMECAPS {
    UINT wPeriodMin;  // milliseconds
    UINT wPeriodMax;
};

constexpr UINT TIME_ONESHOT = 0x0000;
constexpr UINT TIME_PERIODIC = 0x0001;

using LPTIMECALLBACK = void (*)(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

// wPeriodMin is 1 ms.
MMRESULT timeGetDevCaps(TIMECAPS* caps, UINT size);
// Requests are counted per period; an end without its begin is TIMERR_NOCANDO.
MMRESULT timeBeginPeriod(UINT periodMs);
MMRESULT timeEndPeriod(UINT periodMs);
// Only TIME_PERIODIC is supported: `callback` runs on the timer thread every
// `delayMs`, the k-th time at the start plus k periods, until timeKillEvent.
// Returns the timer's id, or 0 on failure.
UINT timeSetEvent(UINT delayMs, UINT resolutionMs, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags);
// Once it returns the callback is not running and never runs again, except
// when called from inside the timer's own callback, which then finishes its
// run. MMSYSERR_INVALPARAM for an id that is not a live timer.
MMRESULT timeKillEvent(UINT timerId);
// Our own addition, from inside a timer's callback: the next `periods` runs
// of it will change nothing that can be seen. The timer thread then sleeps
// through them and makes them up, back to back, right before the run after
// them, which comes on its deadline as ever: fewer wakeups, the same results.
void timeQuietPeriods(UINT timerId, UINT periods);
