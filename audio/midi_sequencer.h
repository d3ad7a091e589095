// The music sequencer: the MIDI output device, the loaded song, the periodic
// timer and the walk that sends the song's channel messages on time.
#pragma once

#include <mutex>
#include <string>

#include "audio/midi_song.h"
#include "platform/midi/midi.h"
#include "platform/win/types.h"

class MidiSequencer {
public:
    MidiSequencer() = default;
    // Stops the timer and closes the device, so no timer outlives it.
    ~MidiSequencer();
    MidiSequencer(const MidiSequencer&) = delete;
    MidiSequencer& operator=(const MidiSequencer&) = delete;

    // Nothing when a device is open; else chooses one, opens it, resets it
    // and sets every channel to program 0.
    void OpenDevice(HWND window);
    // The first device whose product name lacks "401", else the mapper (-1).
    void ChooseOutputDevice();
    // Reads the file (nullptr: the one last read with a path) and plays it
    // from the beginning; a file that cannot be read changes nothing.
    void LoadMidiFile(const char* path = nullptr);
    void StopPlayback();
    // Stops playback, closes the device and frees the song.
    void CloseDevice();
    void Rewind();
    static void OnTimer(UINT timerId, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);
    // Plays the track's next event; returns its ended flag.
    int32_t DispatchEvent(MidiTrack& track);

    // As at process start; the tests run the program many times.
    void Reset();

    int32_t DeviceId();
    bool HasDevice();
    int32_t Playing();
    int32_t Tempo();

private:
    void PlayPeriod(UINT timerId);
    // How many of the next periods will send nothing: every track's wait
    // stays above 0 through them.
    uint32_t QuietPeriods() const;
    double Advance() const;

    // UI thread and timer thread both work on everything below. The timer
    // only tries the lock and lets a period pass when the UI thread holds
    // it, so that StopPlayback can wait for a running OnTimer to finish.
    std::recursive_mutex m_lock;

    HWND m_ownerWindow = nullptr;
    HMIDIOUT m_device = nullptr;
    MidiSong m_song;
    UINT m_timerPeriod = 0;
    int32_t m_playing = 0;
    UINT m_timerId = 0;
    float m_speed = 1.0f;
    int32_t m_deviceId = 0;
    // A copy, so the UI thread may rebuild the player's path while the timer
    // thread reads the song again.
    std::string m_songPath;
    // Periods since the song last started.
    uint32_t m_periodsPlayed = 0;
    // Of the quiet periods last declared to the timer, those still to come.
    uint32_t m_quietLeft = 0;
};
