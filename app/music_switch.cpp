// The switch sits between the activation messages and the music player, so
// the player itself works as it always did.
#include "app/music_switch.h"

#include "app/grown_up_settings.h"
#include "app/picture_message.h"
#include "app/shell_state.h"
#include "audio/music_player.h"

namespace {
bool switchedOff = false;
bool appActive = false;
}  // namespace

bool MusicSwitchedOn() { return !switchedOff && CurrentSettings().musicVolume > 0; }

void ToggleMusic(HWND window) {
    if (CurrentSettings().musicVolume > 0) {
        switchedOff = !switchedOff;
        if (switchedOff) musicPlayer.CloseMusic();
        else if (appActive) musicPlayer.OnActivateApp(TRUE, window);
    }
    // So a grown-up can tell that M took; the page is what it is drawn over.
    if (ScreenState == Coloring) ShowPictureMessage(window, MusicSwitchedOn() ? "MusicOnMsg" : "MusicOffMsg");
}

void OnActivateMusic(WPARAM active, HWND window) {
    appActive = active != 0;
    if (MusicSwitchedOn() || !appActive) musicPlayer.OnActivateApp(active, window);
}

void ResetMusicSwitch() {
    switchedOff = false;
    appActive = false;
}
