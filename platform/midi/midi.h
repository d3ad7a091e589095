// MIDI output: the devices, their product names, opening one, short messages,
// reset and close. Device 0 is the built-in General MIDI synthesizer; the
// MIDI mapper plays on it.
#pragma once

#include "platform/win/multimedia.h"

struct MidiOutObject;
using HMIDIOUT = MidiOutObject*;

constexpr UINT MIDI_MAPPER = static_cast<UINT>(-1);
constexpr DWORD CALLBACK_NULL = 0x00000000;
constexpr int MAXPNAMELEN = 32;

constexpr WORD MOD_MIDIPORT = 1;
constexpr WORD MOD_MAPPER = 5;
constexpr WORD MOD_SWSYNTH = 7;

struct MIDIOUTCAPSA {
    char szPname[MAXPNAMELEN];  // product name, NUL-terminated
    WORD wTechnology;           // MOD_*
};

// Looks at the machine's devices afresh; the indices that the other calls
// take refer to the list made by the last call.
UINT midiOutGetNumDevs();
// deviceId is an index or MIDI_MAPPER. MMSYSERR_BADDEVICEID for any other;
// MMSYSERR_INVALPARAM when caps is null or size is too small.
MMRESULT midiOutGetDevCapsA(UINT_PTR deviceId, MIDIOUTCAPSA* caps, UINT size);
// Only CALLBACK_NULL is supported. A device is open at most once at a time
// (MMSYSERR_ALLOCATED); a device that cannot sound (no soundfont, no audio
// output, a port gone) gives an error and *out stays null.
MMRESULT midiOutOpen(HMIDIOUT* out, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags);
// Silences every note of every channel and resets its controllers.
MMRESULT midiOutReset(HMIDIOUT out);
// status in bits 0-7, first data byte in bits 8-15, second in bits 16-23.
// Any thread.
MMRESULT midiOutShortMsg(HMIDIOUT out, DWORD message);
MMRESULT midiOutClose(HMIDIOUT out);
