// The sequencer's playback walk, once per timer period on the timer thread:
// the tick advance with its carried remainder, and each event sent.
#include "audio/midi_file.h"
#include "audio/midi_sequencer.h"
#include "platform/mmtimer/mmtimer.h"

namespace {

// A song shorter than this is not looped: reading it again every few
// periods would only hammer the disk and the synthesizer.
constexpr uint32_t kShortestLoopMs = 100;
// The longest stretch of periods without an event that the timer may sleep
// through at once.
constexpr uint32_t kMostQuietPeriods = 250;

// Taking a byte, or a run of them, past the track's data ends the track:
// playback never reads outside it.
bool NextByte(MidiTrack& track, uint8_t& byte) {
    if (track.cursor >= track.length) return false;
    byte = track.data[track.cursor++];
    return true;
}

bool SkipBytes(MidiTrack& track, uint32_t count) {
    if (count > track.length - track.cursor) return false;
    track.cursor += count;
    return true;
}

// Playback's variable-length number has no length limit.
bool NextVariableLength(MidiTrack& track, uint32_t& value) {
    value = 0;
    uint8_t byte = 0;
    do {
        if (!NextByte(track, byte)) return false;
        value = (value << 7) | (byte & 0x7F);
    } while (byte >= 0x80);
    return true;
}

int32_t EndTrack(MidiTrack& track) {
    track.ended = 1;
    return track.ended;
}

}  // namespace

void MidiSequencer::OnTimer(UINT timerId, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* sequencer = reinterpret_cast<MidiSequencer*>(user);
    std::unique_lock lock(sequencer->m_lock, std::try_to_lock);
    if (!lock.owns_lock()) return;
    sequencer->PlayPeriod(timerId);
}

double MidiSequencer::Advance() const {
    return static_cast<double>(m_speed) * 1000.0 * m_timerPeriod * m_song.division / m_song.tempo;
}

void MidiSequencer::PlayPeriod(UINT timerId) {
    ++m_periodsPlayed;
    int running = 0;
    for (int index = 0; index < m_song.trackCount && m_song.tracks; ++index) {
        MidiTrack& track = m_song.tracks[index];
        if (track.ended == 1) continue;
        ++running;
        uint32_t delta = 0;
        if (track.armed == 0) {
            if (!NextVariableLength(track, delta)) {
                EndTrack(track);
                --running;
                continue;
            }
            track.wait = static_cast<float>(delta);
            track.armed = 1;
        } else {
            // With the tempo of this moment: a tempo event of an earlier
            // track in this period already counts.
            track.wait = static_cast<float>(track.wait - Advance());
        }
        while (track.wait <= 0) {
            if (DispatchEvent(track) == 1) {
                --running;
                break;
            }
            if (!NextVariableLength(track, delta)) {
                EndTrack(track);
                --running;
                break;
            }
            // The negative remainder carries, so no timing error adds up.
            track.wait = static_cast<float>(track.wait + delta);
        }
    }
    if (running != 0) {
        // The timer already knows of the quiet periods it is making up.
        if (m_quietLeft > 0) {
            --m_quietLeft;
        } else {
            m_quietLeft = QuietPeriods();
            timeQuietPeriods(timerId, m_quietLeft);
        }
        return;
    }
    timeKillEvent(timerId);
    if (m_periodsPlayed * m_timerPeriod >= kShortestLoopMs) LoadMidiFile();
}

uint32_t MidiSequencer::QuietPeriods() const {
    // The same float steps as the periods to come, so the count is exact.
    const double advance = Advance();
    uint32_t quiet = kMostQuietPeriods;
    for (int index = 0; index < m_song.trackCount && m_song.tracks; ++index) {
        const MidiTrack& track = m_song.tracks[index];
        if (track.ended == 1) continue;
        if (track.armed == 0) return 0;
        float wait = track.wait;
        uint32_t periods = 0;
        while (periods < quiet) {
            wait = static_cast<float>(wait - advance);
            if (wait <= 0) break;
            ++periods;
        }
        quiet = periods;
    }
    return quiet;
}

int32_t MidiSequencer::DispatchEvent(MidiTrack& track) {
    uint8_t b = 0;
    if (!NextByte(track, b)) return EndTrack(track);
    if (b == 0xFF) {
        uint8_t type = 0;
        uint32_t count = 0;
        if (!NextByte(track, type) || !NextVariableLength(track, count)) return EndTrack(track);
        if (type == 0x2F) return EndTrack(track);
        if (type == 0x51 && count >= 3 && count <= track.length - track.cursor) {
            const uint8_t* p = &track.data[track.cursor];
            const int32_t tempo = (p[0] << 16) | (p[1] << 8) | p[2];
            // A tempo of 0 would stop time; the song keeps the one it has.
            if (tempo != 0) m_song.tempo = tempo;
        }
        // Past the whole event, as the check walked it, whatever its type.
        if (!SkipBytes(track, count)) return EndTrack(track);
        return track.ended;
    }
    if (b >= 0xF0) {
        uint32_t count = 0;
        if (!NextVariableLength(track, count) || !SkipBytes(track, count)) return EndTrack(track);
        return track.ended;
    }
    if (b >= 0x80) {
        track.runningStatus = b;
        if (!NextByte(track, b)) return EndTrack(track);
    }
    uint8_t second = 0;
    const uint8_t kind = track.runningStatus & 0xF0;
    if (kind != 0xC0 && kind != 0xD0 && !NextByte(track, second)) return EndTrack(track);
    midiOutShortMsg(m_device, track.runningStatus | (DWORD{b} << 8) | (DWORD{second} << 16));
    return track.ended;
}
