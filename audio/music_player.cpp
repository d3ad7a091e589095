// The music player: the music file's path, the activation state, and the
// sequencer started on activation and closed on deactivation and Quit.
#include "audio/music_player.h"

#include <cstdio>

#include "platform/kernel/kernel.h"

namespace {

// The path, or false (and an empty path) when the folder or the whole path
// does not fit the buffer.
bool BuildMusicPath(MusicFile& file) {
    file.path[0] = '\0';
    char folder[kMusicPathSize];
    const DWORD length = GetCurrentDirectoryA(sizeof(folder), folder);
    if (length == 0 || length >= sizeof(folder)) return false;
    const int written = std::snprintf(file.path, sizeof(file.path), "%s\\%s", folder, file.name);
    if (written < 0 || written >= static_cast<int>(sizeof(file.path))) {
        file.path[0] = '\0';
        return false;
    }
    return true;
}

}  // namespace

void MusicPlayer::StartMusic(const char* const* fileNames, HWND window) {
    MusicFile& file = m_musicFiles[0];
    file.name = fileNames[0];
    const bool havePath = BuildMusicPath(file);
    midiSequencer.OpenDevice(window);
    if (m_appActive != 0 && havePath) midiSequencer.LoadMidiFile(m_musicFiles[m_currentFile].path);
}

void MusicPlayer::SetMusicStarted() { m_musicStarted = 1; }

void MusicPlayer::OnActivateApp(WPARAM active, HWND window) {
    m_appActive = active != 0 ? 1 : 0;
    if (m_appActive == 0) {
        CloseMusic();
    } else if (m_musicStarted == 1) {
        StartMusic(musicFileNames, window);
    }
}

void MusicPlayer::CloseMusic() { midiSequencer.CloseDevice(); }

void MusicPlayer::Reset() {
    CloseMusic();
    m_currentFile = 0;
    for (MusicFile& file : m_musicFiles) {
        file.path[0] = '\0';
        file.name = nullptr;
    }
    m_appActive = 0;
    m_musicStarted = 0;
}

void ResetMusic() {
    musicPlayer.Reset();
    midiSequencer.Reset();
}
