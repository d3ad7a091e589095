// Reading the largest music file the reader takes, 16 MB: a song of notes
// (every event checked), the same spread over the most tracks a file can
// have, and one long meta event (one read).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "audio/midi_file.h"
#include "resources/music/smf_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr size_t kLargestSong = 16u << 20;

// A text event that makes `track` end exactly `size` bytes into the file.
void PadTo(smf::Bytes& track, size_t size) {
    const size_t left = size - 14 - 8 - track.size() - smf::kEndOfTrack.size() - 3;
    for (size_t lengthBytes = 1; lengthBytes <= 4; ++lengthBytes) {
        const size_t padding = left - lengthBytes;
        if (padding >= (size_t{1} << (7 * lengthBytes))) continue;
        if (lengthBytes > 1 && padding < (size_t{1} << (7 * (lengthBytes - 1)))) continue;
        smf::Append(track, {0x00, 0xFF, 0x01});
        smf::AppendVariableLength(track, static_cast<uint32_t>(padding));
        track.resize(track.size() + padding, ' ');
        break;
    }
    smf::Append(track, smf::kEndOfTrack);
}

// One track of note on and off pairs, every event checked as it is read.
smf::Bytes NotesOfSize(size_t size) {
    const smf::Bytes pair{0x00, 0x90, 0x3C, 0x40, 0x01, 0x80, 0x3C, 0x00};
    smf::Bytes track;
    while (track.size() + pair.size() + 64 < size - 22) smf::Append(track, pair);
    PadTo(track, size);
    return smf::File(0, 96, {track});
}

smf::Bytes OneMetaEventOfSize(size_t size) {
    smf::Bytes track;
    PadTo(track, size);
    return smf::File(0, 96, {track});
}

// The most tracks a header can announce, 32767, sharing the 16 MB.
smf::Bytes MostTracksOfSize(size_t size) {
    constexpr int kTracks = 32767;
    const smf::Bytes pair{0x00, 0x90, 0x3C, 0x40, 0x01, 0x80, 0x3C, 0x00};
    const size_t each = (size - 14) / kTracks - 8;
    std::vector<smf::Bytes> tracks(kTracks);
    for (smf::Bytes& track : tracks) {
        while (track.size() + pair.size() + smf::kEndOfTrack.size() <= each) smf::Append(track, pair);
        smf::Append(track, smf::kEndOfTrack);
    }
    smf::Bytes last = tracks.back();
    last.resize(last.size() - smf::kEndOfTrack.size());
    tracks.pop_back();
    size_t used = 14 + 8;
    for (const smf::Bytes& track : tracks) used += 8 + track.size();
    PadTo(last, size - used + 14 + 8);
    tracks.push_back(last);
    return smf::File(1, 96, tracks);
}

void ReadSong(benchmark::State& state, const smf::Bytes& bytes) {
    ScratchFolder folder;
    const std::string path = folder.Path() + "/song.mid";
    if (bytes.size() != kLargestSong || !smf::WriteFile(path, bytes)) {
        state.SkipWithError("cannot write a song of 16 MB");
        return;
    }
    for (auto _ : state) {
        MidiSong song;
        if (const char* problem = ReadMidiFile(path.c_str(), song)) {
            state.SkipWithError(problem);
            return;
        }
        FreeMidiSong(song);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void ReadMidiFileOf16MBOfNotes(benchmark::State& state) { ReadSong(state, NotesOfSize(kLargestSong)); }
void ReadMidiFileOf16MBInOneEvent(benchmark::State& state) { ReadSong(state, OneMetaEventOfSize(kLargestSong)); }

void ReadMidiFileOf16MBInTheMostTracks(benchmark::State& state) { ReadSong(state, MostTracksOfSize(kLargestSong)); }

BENCHMARK(ReadMidiFileOf16MBOfNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMidiFileOf16MBInTheMostTracks)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMidiFileOf16MBInOneEvent)->Unit(benchmark::kMillisecond);

}  // namespace
