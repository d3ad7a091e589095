// The program's entry: one copy only, the main window, the message loop.
#include <cstdio>

#include "app/main_window.h"
#include "app/music_switch.h"
#include "app/shell_state.h"
#include "app/single_instance.h"
#include "app/winmain.h"
#include "audio/music_player.h"
#include "import/page_slot.h"
#include "page/background_save.h"
#include "page/page_counter.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    char mutexName[64];
    std::snprintf(mutexName, sizeof(mutexName), "%s%s%s", kMainWindowClass, "S", kMutexSuffix);
    // A copy that handed over to the running one has done its job; one that
    // could not run at all says so to whoever started it.
    constexpr int kCouldNotStart = 1;
    if (!singleInstanceGuard.Acquire(mutexName)) return singleInstanceGuard.Refused() ? kCouldNotStart : 0;
    // An import killed halfway leaves its staged files beside the page for good otherwise.
    for (const char* page : pageFileNames) ClearReplaceLeftovers(page);
    RegisterMainWindowClass(instance);
    HWND window = CreateMainWindow(instance, show);
    if (!window) return kCouldNotStart;
    // A music volume of 0 keeps the synthesizer closed too.
    if (MusicSwitchedOn()) musicPlayer.StartMusic(musicFileNames, window);
    musicPlayer.SetMusicStarted();

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // A close that did not come through Quit leaves the music playing, and
    // no timer may run on into the program's exit.
    musicPlayer.CloseMusic();
    // A page the writer thread still has in hand is finished before the
    // program's objects are torn down under it.
    WaitForBackgroundSaves();
    return static_cast<int>(msg.wParam);
}
