// The sequencer's device, loading and stopping: what the UI thread asks of it
// on start-up, activation and Quit.
#include "audio/midi_sequencer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "audio/midi_file.h"
#include "diag/log.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/mmtimer/mmtimer.h"

namespace {

constexpr int kChannels = 16;
constexpr DWORD kProgramChangePauseMs = 10;
constexpr DWORD kResetPauseMs = 10;
constexpr int32_t kDefaultTempo = 500000;

}  // namespace

MidiSequencer::~MidiSequencer() { CloseDevice(); }

void MidiSequencer::OpenDevice(HWND window) {
    std::lock_guard lock(m_lock);
    if (m_device) return;
    m_ownerWindow = window;
    ChooseOutputDevice();
    HMIDIOUT device = nullptr;
    if (midiOutOpen(&device, static_cast<UINT>(m_deviceId), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return;
    m_device = device;
    midiOutReset(m_device);
    for (int channel = 0; channel < kChannels; ++channel) {
        midiOutShortMsg(m_device, 0xC0 + channel);
        Sleep(kProgramChangePauseMs);
    }
}

void MidiSequencer::ChooseOutputDevice() {
    std::lock_guard lock(m_lock);
    m_deviceId = -1;
    const UINT count = midiOutGetNumDevs();
    for (UINT index = 0; index < count; ++index) {
        MIDIOUTCAPSA caps;
        if (midiOutGetDevCapsA(index, &caps, sizeof(caps)) != MMSYSERR_NOERROR) continue;
        if (std::strstr(caps.szPname, "401") == nullptr) {
            m_deviceId = static_cast<int32_t>(index);
            return;
        }
    }
}

void MidiSequencer::LoadMidiFile(const char* path) {
    std::lock_guard lock(m_lock);
    MidiSong scratch;
    const char* file = path ? path : m_songPath.c_str();
    if (const char* problem = ReadMidiFile(file, scratch)) {
        // The log is off in a normal run; the music just stays as it is.
        LogMessage("LoadMidiFile reports: %s", problem);
        std::string shown = file;
        std::replace(shown.begin(), shown.end(), '\\', '/');
        // Once a run: every activation tries the file again.
        // TRANSLATORS: the music file, then the reader's reason, which stays in English.
        platform::TellGrownUpOnce("music file", TranslatedWith("music: %s cannot be played: %s", {shown, problem}));
        return;
    }
    if (path) m_songPath = path;
    StopPlayback();
    FreeMidiSong(m_song);
    m_song = std::move(scratch);
    m_speed = 1.0f;
    TIMECAPS caps{};
    timeGetDevCaps(&caps, sizeof(caps));
    m_timerPeriod = caps.wPeriodMin;
    Rewind();
    timeBeginPeriod(m_timerPeriod);
    m_playing = 1;
    m_timerId = timeSetEvent(m_timerPeriod, 0, OnTimer, reinterpret_cast<DWORD_PTR>(this), TIME_PERIODIC);
}

void MidiSequencer::StopPlayback() {
    std::lock_guard lock(m_lock);
    if (m_playing != 1) return;
    // Waits for an OnTimer on the timer thread to finish first.
    timeKillEvent(m_timerId);
    timeEndPeriod(m_timerPeriod);
    midiOutReset(m_device);
    Sleep(kResetPauseMs);
    m_playing = 0;
}

void MidiSequencer::CloseDevice() {
    std::lock_guard lock(m_lock);
    // Also without a device: a timer that plays into nothing must not run on
    // while the program is in the background, nor outlive it.
    StopPlayback();
    if (m_device) {
        midiOutClose(m_device);
        m_device = nullptr;
    }
    FreeMidiSong(m_song);
}

void MidiSequencer::Rewind() {
    std::lock_guard lock(m_lock);
    m_song.tempo = kDefaultTempo;
    for (int index = 0; index < m_song.trackCount && m_song.tracks; ++index) {
        MidiTrack& track = m_song.tracks[index];
        track.cursor = 0;
        track.armed = 0;
        track.ended = 0;
        track.wait = 0;
    }
    m_periodsPlayed = 0;
    m_quietLeft = 0;
}

void MidiSequencer::Reset() {
    std::lock_guard lock(m_lock);
    CloseDevice();
    m_ownerWindow = nullptr;
    m_song = MidiSong{};
    m_timerPeriod = 0;
    m_timerId = 0;
    m_speed = 1.0f;
    m_deviceId = 0;
    m_songPath.clear();
    m_periodsPlayed = 0;
    m_quietLeft = 0;
}

int32_t MidiSequencer::DeviceId() {
    std::lock_guard lock(m_lock);
    return m_deviceId;
}

bool MidiSequencer::HasDevice() {
    std::lock_guard lock(m_lock);
    return m_device != nullptr;
}

int32_t MidiSequencer::Playing() {
    std::lock_guard lock(m_lock);
    return m_playing;
}

int32_t MidiSequencer::Tempo() {
    std::lock_guard lock(m_lock);
    return m_song.tempo;
}
