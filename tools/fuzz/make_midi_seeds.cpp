// Writes the MIDI fuzz target's seeds into a folder: the shipped song, the
// same in an RMID wrapper, small files with each kind of event, and broken
// music files that the program must refuse.
#include "resources/music/arrangement.h"
#include "resources/music/notation.h"
#include "resources/music/smf_bytes.h"
#include "tools/fuzz/seed_folder.h"

int main(int argc, char** argv) {
    const smf::Bytes song = smf::File(1, music::kTicksPerQuarter, music::ArrangeTracks());
    const smf::Bytes everyKind{0x00, 0xFF, 0x03, 0x02, 'h', 'i', 0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x40,
                               0x10, 0x3E, 0x40, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x08, 0xD0, 0x20,
                               0x00, 0xE0, 0x00, 0x40, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                               0x83, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    smf::Bytes tempoTrack = smf::Tempo(0, 250000);
    smf::Append(tempoTrack, smf::kEndOfTrack);
    return WriteSeedFolder(argc, argv, {
        {"song.mid", song},
        {"song_rmid.mid", smf::RmidWrapper(song)},
        {"every_kind.mid", smf::File(0, 96, {everyKind})},
        {"two_tracks.mid", smf::File(1, 480, {tempoTrack, everyKind})},
        {"no_tracks.mid", smf::File(1, 96, {})},
        {"header_only.mid", smf::HeaderChunk(1, 1, 96)},
        {"truncated.mid", smf::Bytes(song.begin(), song.begin() + static_cast<long>(song.size() / 2))},
        {"not_a_song.mid", smf::Bytes(100, 'x')},
    });
}
