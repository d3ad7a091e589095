// The background music: the music file in the working folder, the program's
// activation, and starting or closing the music with the sequencer.
#pragma once

#include <iterator>

#include "audio/midi_sequencer.h"
#include "platform/win/types.h"

constexpr int kMusicPathSize = 260;

inline constexpr const char* musicFileNames[] = {"tintwell17.mid"};

class MusicFile {
public:
    virtual ~MusicFile() = default;

    char path[kMusicPathSize] = "";  // working folder, "\", name; empty when it does not fit
    const char* name = nullptr;      // the entry of musicFileNames
};

class MusicPlayer {
public:
    // Builds the current file's path in the working folder, opens the
    // device, and plays the file when the program is active.
    void StartMusic(const char* const* fileNames, HWND window);
    // From now on every activation starts the music again.
    void SetMusicStarted();
    void OnActivateApp(WPARAM active, HWND window);
    void CloseMusic();

    // As at process start; the tests run the program many times.
    void Reset();

    const MusicFile& CurrentFile() const { return m_musicFiles[m_currentFile]; }

private:
    int32_t m_currentFile = 0;
    MusicFile m_musicFiles[std::size(musicFileNames)];
    int32_t m_appActive = 0;
    int32_t m_musicStarted = 0;
};

// Built before the entry point, the player first.
extern MusicPlayer musicPlayer;
extern MidiSequencer midiSequencer;

// Closes the music and puts the player and the sequencer back as at process
// start.
void ResetMusic();
