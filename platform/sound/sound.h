// Sound effects from RIFF/WAVE images in memory: one effect at a time for
// the whole program, a new one ending the one that plays.
#pragma once

#include "platform/win/types.h"

constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_MEMORY = 0x0004;
constexpr DWORD SND_LOOP = 0x0008;

// With SND_MEMORY, `sound` is a whole WAVE file image that must stay in
// place while it plays; `module` is ignored. A null sound ends whatever
// plays. Only SND_ASYNC playback: the call returns at once. TRUE when the
// sound started (or, for a null sound, when the effect was ended); FALSE for
// an image that is not 8- or 16-bit PCM, for a call without SND_MEMORY or
// SND_ASYNC, and when no sound output is installed.
BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);
