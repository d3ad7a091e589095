// ReadMidiFile and FreeMidiSong: the header, the track chunks read whole,
// and a check of every track before the song is handed over.
#include <cstdio>
#include <cstring>
#include <new>

#include "audio/midi_file.h"
#include "platform/kernel/kernel.h"

namespace {

constexpr int32_t kDefaultTempo = 500000;
constexpr DWORD kHeaderBytes = 14;
constexpr DWORD kTrackHeaderBytes = 8;
constexpr LONG kWrapperSkip = 6;
// The largest global memory block: a longer track could not be held.
constexpr uint32_t kLargestTrack = 1u << 30;
// Far beyond any real song; a larger file is refused before it is read.
constexpr DWORD kLargestSongFile = 16u << 20;

thread_local char fileMessage[192];

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

int16_t BigEndian16(const uint8_t* p) { return static_cast<int16_t>((p[0] << 8) | p[1]); }

// The open file, closed on every way out of the reader.
class InputFile {
public:
    explicit InputFile(const char* path)
        : m_file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr)) {
        if (!IsOpen()) return;
        // The size bounds every track read, so a length the file cannot hold
        // is refused before its memory is taken.
        m_size = GetFileSize(m_file, nullptr);
    }
    ~InputFile() {
        if (IsOpen()) CloseHandle(m_file);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
    bool IsTooLarge() const { return m_size == INVALID_FILE_SIZE || m_size > kLargestSongFile; }

    // Exactly `count` bytes, or false.
    bool Read(void* buffer, DWORD count) {
        DWORD got = 0;
        if (!ReadFile(m_file, buffer, count, &got, nullptr) || got != count) return false;
        m_position += got;
        return true;
    }
    void Skip(LONG count) {
        SetFilePointer(m_file, count, nullptr, FILE_CURRENT);
        m_position += static_cast<DWORD>(count);
    }
    DWORD BytesLeft() const { return m_position < m_size ? m_size - m_position : 0; }

private:
    HANDLE m_file;
    DWORD m_size = 0;
    DWORD m_position = 0;
};

const char* Fail(MidiSong& song, const char* message) {
    FreeMidiSong(song);
    return message;
}

const char* ReadTracks(InputFile& file, MidiSong& song) {
    static constexpr char kReadProblem[] = "Error encountered when reading track chunk.";
    static constexpr char kMemoryProblem[] = "Error encountered when allocating memory for this file.";
    for (int index = 0; index < song.trackCount; ++index) {
        MidiTrack& track = song.tracks[index];
        uint8_t header[kTrackHeaderBytes];
        if (!file.Read(header, kTrackHeaderBytes) || std::memcmp(header, "MTrk", 4) != 0) return kReadProblem;
        track.length = BigEndian32(header + 4);
        if (track.length > kLargestTrack) return kMemoryProblem;
        if (track.length > file.BytesLeft()) return kReadProblem;
        // A track of length 0 still gets a buffer.
        track.data.reset(new (std::nothrow) uint8_t[track.length == 0 ? 1 : track.length]());
        if (!track.data) return kMemoryProblem;
        if (!file.Read(track.data.get(), track.length)) return kReadProblem;
        if (const char* problem = CheckMidiTrack(track, index)) {
            std::snprintf(fileMessage, sizeof(fileMessage), "Error encountered in file: %s", problem);
            return fileMessage;
        }
    }
    return nullptr;
}

}  // namespace

const char* ReadMidiFile(const char* path, MidiSong& song) {
    InputFile file(path);
    if (!file.IsOpen()) return "File cannot be loaded for reading.";
    if (file.IsTooLarge()) return "The file is too large to be a song.";

    static constexpr char kHeaderProblem[] = "Error encountered when reading the MIDI file header.";
    uint8_t header[kHeaderBytes];
    if (!file.Read(header, kHeaderBytes)) return kHeaderProblem;
    // An RMID wrapper: its RIFF header and the data chunk's header come
    // first, and the bare file starts 20 bytes in.
    if (std::memcmp(header, "RIFF", 4) == 0) {
        file.Skip(kWrapperSkip);
        if (!file.Read(header, kHeaderBytes)) return kHeaderProblem;
    }
    if (std::memcmp(header, "MThd", 4) != 0 || BigEndian32(header + 4) != 6)
        return "Error encountered when reading the MIDI header chunk.";

    song.format = BigEndian16(header + 8);
    song.trackCount = BigEndian16(header + 10);
    song.division = BigEndian16(header + 12);
    if (song.division < 0) return "The SMPTE time codes used in this file are not supported by this program.";
    song.tempo = kDefaultTempo;
    if (song.format < 0 || song.format > 2 || (song.format == 0 && song.trackCount != 1))
        return "Error due to inconsistent information in MIDI header chunk.";
    if (song.format == 2) return "The format of this MIDI file is not supported by this program.";

    if (song.trackCount < 0) return Fail(song, "Error encountered when allocating memory for this file.");
    song.tracks.reset(new (std::nothrow) MidiTrack[song.trackCount]);
    if (!song.tracks) return Fail(song, "Error encountered when allocating memory for this file.");
    if (const char* problem = ReadTracks(file, song)) return Fail(song, problem);
    return nullptr;
}

void FreeMidiSong(MidiSong& song) {
    if (song.tracks) {
        for (int index = 0; index < song.trackCount; ++index) song.tracks[index].data.reset();
    }
    song.tracks.reset();
}
