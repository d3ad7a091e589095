// The music switched off and on with M for this run, and kept off when a
// grown-up set its volume to 0; activation starts it only while it is on.
// M shows a picture message that says which.
#pragma once

#include "platform/ui/ui.h"

bool MusicSwitchedOn();
// M: off when it plays, on (from the start of the song) when it is off; on
// the coloring screen a note shows for a moment, crossed out when the music
// is off (and so also when its volume keeps it off).
void ToggleMusic(HWND window);
// The activation message, passed to the music player through the switch.
void OnActivateMusic(WPARAM active, HWND window);
// On, as at process start.
void ResetMusicSwitch();
