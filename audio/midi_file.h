// Reading a Standard MIDI File, bare or in an RMID wrapper, into a MidiSong
// whose every track has been proved well formed.
#pragma once

#include "audio/midi_song.h"

// Fills `song` (which must be empty) from the file at `path`. Returns nullptr
// on success, else a message that stays valid until this thread's next call;
// on failure the song holds no track memory.
const char* ReadMidiFile(const char* path, MidiSong& song);

// Walks the track's events once and sets its ticks. nullptr when it is well
// formed, else a message naming the track (0-based index) and the offset just
// after the last byte read. Valid until this thread's next call.
const char* CheckMidiTrack(MidiTrack& track, int index);

// Frees every track's data and then the track table; safe on a partly filled
// song and on one without a table.
void FreeMidiSong(MidiSong& song);
