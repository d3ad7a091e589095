// The music's process-wide objects, built in this order before the entry
// point and destroyed in reverse after it.
#include "audio/music_player.h"

MusicPlayer musicPlayer;
MidiSequencer midiSequencer;
