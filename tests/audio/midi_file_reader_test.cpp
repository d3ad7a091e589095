// ReadMidiFile and CheckMidiTrack: every message of the reader, the RMID
// wrapper, and files at the edges of what is accepted.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "audio/midi_file.h"
#include "resources/music/smf_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using smf::Bytes;

// Builds MIDI files byte by byte, writes them to a scratch folder and checks what the reader says
// of them: a null result for success, or the exact message for the fault. Events joins byte runs
// into a track body, the smf helpers wrap it in chunks, and Read or Message puts the file through
// ReadMidiFile into m_song. The tests go from faults in the file and its header, through size
// limits and faults inside a track, to unusual input that is accepted, and end with the loaded
// song itself. Each Read frees the song before it, so a test that needs two must move the first
// one out.
const Bytes kNote{0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00};

// Joins the parts as they are: every part brings its own delta times, and the caller adds the end
// of track where one is wanted.
Bytes Events(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) smf::Append(bytes, part);
    return bytes;
}

class MidiFileReader : public ::testing::Test {
protected:
    // Writes the bytes and reads them back; nullptr or the reader's message.
    const char* Read(const Bytes& bytes) {
        smf::WriteFile(m_path, bytes);
        // Frees and blanks the last song first, so nothing from an earlier case can be taken for
        // the result of this one.
        FreeMidiSong(m_song);
        m_song = MidiSong{};
        return ReadMidiFile(m_path.c_str(), m_song);
    }

    // Gives success a text of its own, so that a table can compare results as strings and a
    // failure prints the reader's message.
    std::string Message(const Bytes& bytes) {
        const char* message = Read(bytes);
        return message ? message : "accepted";
    }

    void TearDown() override { FreeMidiSong(m_song); }

    ScratchFolder m_folder;
    // Built from m_folder, which therefore has to be declared before it.
    std::string m_path = m_folder.Path() + "/song.mid";
    MidiSong m_song;
};

TEST_F(MidiFileReader, RefusesFilesWithTheMessageForEachFault) {
    // The file header takes 14 bytes and a track header 8. Cut to 13 bytes, this file lacks the
    // last byte of its header; cut to 20, it has only 6 of the 8 bytes of the track header.
    const Bytes good = smf::File(1, 96, {Events({kNote, smf::kEndOfTrack})});
    // Varies what the header claims while one sound track always follows, so a count of 2
    // announces a track that isn't there.
    auto withHeader = [&](uint16_t format, uint16_t tracks, uint16_t division) {
        Bytes bytes = smf::HeaderChunk(format, tracks, division);
        smf::Append(bytes, smf::Chunk("MTrk", Events({kNote, smf::kEndOfTrack})));
        return bytes;
    };
    // Ends right after the track's type and length, with no data behind them. A length of 5000
    // therefore fails when the data is read, while 0x40000001 is already refused for memory. The
    // type needs four characters, as exactly four are copied.
    auto trackHeader = [&](const char* type, uint32_t length) {
        Bytes bytes = smf::HeaderChunk(1, 1, 96);
        smf::Append(bytes, Bytes(type, type + 4));
        smf::AppendBigEndian(bytes, length, 4);
        return bytes;
    };
    // Both tracks are sound, so only the chunk between them can cause the refusal: the reader
    // doesn't skip it to look for the next track.
    Bytes otherChunkBetween = smf::HeaderChunk(1, 2, 96);
    smf::Append(otherChunkBetween, smf::Chunk("MTrk", smf::kEndOfTrack));
    smf::Append(otherChunkBetween, smf::Chunk("XFIH", {1, 2, 3}));
    smf::Append(otherChunkBetween, smf::Chunk("MTrk", smf::kEndOfTrack));
    // The usual six bytes, for format 1, one track and division 96, plus a seventh: a header chunk
    // of any length but six is not taken.
    Bytes longHeader = smf::Chunk("MThd", {0, 1, 0, 1, 0, 96, 0});
    smf::Append(longHeader, smf::Chunk("MTrk", smf::kEndOfTrack));

    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"13 bytes", Bytes(good.begin(), good.begin() + 13), "Error encountered when reading the MIDI file header."},
        {"a RIFF header and no more", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 20, 'R', 'M', 'I', 'D', 'd', 'a'},
         "Error encountered when reading the MIDI file header."},
        {"no MThd", Bytes{'M', 'T', 'h', 'x', 0, 0, 0, 6, 0, 1, 0, 1, 0, 96},
         "Error encountered when reading the MIDI header chunk."},
        {"a header of 7 bytes", longHeader, "Error encountered when reading the MIDI header chunk."},
        {"a RIFF in a RIFF", smf::RmidWrapper(smf::RmidWrapper(good)),
         "Error encountered when reading the MIDI header chunk."},
        {"SMPTE time", withHeader(1, 1, 0xE728),
         "The SMPTE time codes used in this file are not supported by this program."},
        {"format 3", withHeader(3, 1, 96), "Error due to inconsistent information in MIDI header chunk."},
        {"format -1", withHeader(0xFFFF, 1, 96), "Error due to inconsistent information in MIDI header chunk."},
        {"format 0 with two tracks", withHeader(0, 2, 96),
         "Error due to inconsistent information in MIDI header chunk."},
        {"format 0 with no track", withHeader(0, 0, 96),
         "Error due to inconsistent information in MIDI header chunk."},
        {"format 2", withHeader(2, 1, 96), "The format of this MIDI file is not supported by this program."},
        {"32768 tracks", withHeader(1, 0x8000, 96), "Error encountered when allocating memory for this file."},
        {"a track larger than any memory block", trackHeader("MTrk", 0x40000001),
         "Error encountered when allocating memory for this file."},
        {"a short track header", Bytes(good.begin(), good.begin() + 20), "Error encountered when reading track chunk."},
        {"a track chunk named otherwise", trackHeader("MTrx", 4), "Error encountered when reading track chunk."},
        {"a track longer than the file", trackHeader("MTrk", 5000), "Error encountered when reading track chunk."},
        {"a chunk of another kind between tracks", otherChunkBetween, "Error encountered when reading track chunk."},
        {"fewer tracks than announced", withHeader(1, 2, 96), "Error encountered when reading track chunk."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message(c.bytes), c.message) << c.what;
        // Read blanked the song beforehand, so a pointer here could come only from the read that
        // failed.
        EXPECT_EQ(m_song.tracks, nullptr) << c.what << ": no track memory is left behind";
    }
    // Calls the reader directly, because Read would create the file first.
    EXPECT_EQ(ReadMidiFile((m_folder.Path() + "/none.mid").c_str(), m_song),
              std::string("File cannot be loaded for reading."));
}

TEST_F(MidiFileReader, OnlyARegularFileOfAtMost16MegabytesIsRead) {
    // A FIFO with no writer would hold the open for good; a folder or a
    // device is no song either.
    const std::string fifo = m_folder.Path() + "/fifo.mid";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, m_folder.Path(), std::string("/dev/zero")}) {
        EXPECT_EQ(ReadMidiFile(path.c_str(), m_song), std::string("File cannot be loaded for reading.")) << path;
    }

    // One track that fills the file: a long meta event of padding before
    // the end of the track, so that the file is a real song of that size.
    auto songOfSize = [](size_t size) {
        // 14 bytes of file header and 8 of track header come off the total.
        const size_t trackLength = size - 14 - 8;
        // The delta, the type, a 4-byte length (for more than 2 MB), and the end.
        const size_t padding = trackLength - 3 - 4 - 4;
        Bytes track{0x00, 0xFF, 0x01};
        // A length takes four bytes only from 2097152 to 268435455, so this sum doesn't hold for
        // small sizes. At the cap the track has 16777216 - 22 = 16777194 bytes and the padding
        // 16777183.
        smf::AppendVariableLength(track, static_cast<uint32_t>(padding));
        track.resize(track.size() + padding, ' ');
        smf::Append(track, smf::kEndOfTrack);
        return smf::File(0, 96, {track});
    };
    constexpr size_t kCap = 16u << 20;
    const Bytes atTheCap = songOfSize(kCap);
    ASSERT_EQ(atTheCap.size(), kCap);
    EXPECT_EQ(Message(atTheCap), "accepted");
    // The same kind of song, one byte longer, so the size alone decides.
    EXPECT_EQ(Message(songOfSize(kCap + 1)), "The file is too large to be a song.");
    EXPECT_EQ(m_song.tracks, nullptr);
}

TEST_F(MidiFileReader, NamesTheTrackAndTheOffsetOfEveryTrackFault) {
    const uint32_t big = 0x3FFFFFFF;  // the largest delta the reader takes
    // Each round is a five-byte delta and a three-byte empty text event. Two deltas add up to
    // 2147483646, one below the largest 32-bit int, and the third goes over it. The fault is found
    // right after that delta, at 8 + 8 + 5 = 21.
    Bytes tooManyTicks;
    for (int i = 0; i < 3; ++i) {
        smf::AppendVariableLength(tooManyTicks, big);
        smf::Append(tooManyTicks, {0xFF, 0x01, 0x00});
    }
    // An offset counts from the start of the track's data to just past the last byte taken, a
    // faulty byte included: 00 90 3C 80 gives 4. Where the data runs out, it is the track's
    // length. The delta 84 80 80 80 00 stands for 0x40000000, one more than big, and is refused
    // after its fifth byte.
    const struct {
        Bytes events;
        const char* message;
    } cases[] = {
        {{}, "Track 0 Offset 0: Delta-time problem."},
        {kNote, "Track 0 Offset 7: Delta-time problem."},
        {{0x84, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00}, "Track 0 Offset 5: Delta-time problem."},
        {tooManyTicks, "Track 0 Offset 21: Total ticks can't fit in integer."},
        {{0x00}, "Track 0 Offset 1: First byte problem."},
        {{0x00, 0xFF}, "Track 0 Offset 2: Second byte problem on meta-event."},
        {{0x00, 0xFF, 0x01}, "Track 0 Offset 3: Variable-length problem on meta-event."},
        {{0x00, 0xFF, 0x01, 0x05, 'a'}, "Track 0 Offset 5: Variable-length data on meta-event."},
        {{0x00, 0xFF, 0x51}, "Track 0 Offset 3: Length problem on meta-event."},
        {{0x00, 0xFF, 0x51, 0x03, 0x07}, "Track 0 Offset 5: Data problem on meta-event."},
        {{0x00, 0xF0}, "Track 0 Offset 2: Variable-length problem on SysEx message."},
        {{0x00, 0xF0, 0x03, 0x01}, "Track 0 Offset 4 Variable-Length data on SysEx message."},
        {{0x00, 0xF3}, "Track 0 Offset 2: Incorrect first byte."},
        {{0x00, 0x90}, "Track 0 Offset 2: Message first data byte problem."},
        {{0x00, 0x90, 0x90}, "Track 0 Offset 3: Message first data byte problem."},
        {{0x00, 0x90, 0x3C}, "Track 0 Offset 3: Message second data byte problem."},
        {{0x00, 0x90, 0x3C, 0x80}, "Track 0 Offset 4: Message second data byte problem."},
        // A data byte before any status byte needs a second one.
        {{0x00, 0x3C}, "Track 0 Offset 2: Message second data byte problem."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Message(smf::File(1, 96, {c.events})), std::string("Error encountered in file: ") + c.message)
            << testing::PrintToString(c.events);
    }
    // The first track passes, and the offset starts again from 0 in the second: its lone delta
    // byte is taken, then an event is missing.
    EXPECT_EQ(Message(smf::File(1, 96, {Events({kNote, smf::kEndOfTrack}), {0x00}})),
              "Error encountered in file: Track 1 Offset 1: First byte problem.");
}

TEST_F(MidiFileReader, AcceptsWhatTheWalkAllows) {
    // The four leading bytes add only zeros, so the value is 0: a delta is limited by its value
    // and not by using five bytes.
    const Bytes endAfterFiveByteDelta{0x80, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00};
    // The status 0x90 stays in force across the text event and the SysEx, so 3E 40 and 3C 00 are
    // read as notes without a status byte. The deltas 0x10 and 0x08 make the 24 ticks expected
    // below.
    const Bytes runningStatusOverMeta = Events(
        {{0x00, 0x90, 0x3C, 0x40}, {0x00, 0xFF, 0x01, 0x00}, {0x10, 0x3E, 0x40}, {0x00, 0xF0, 0x01, 0xF7},
         {0x08, 0x3C, 0x00}, smf::kEndOfTrack});
    // 0xC0 and 0xD3 take one data byte each; if two were taken, the next delta would be swallowed.
    // The track also stops at the type 0x2F, with no length byte after it.
    const Bytes oneDataByte{0x00, 0xC0, 0x05, 0x00, 0xD3, 0x20, 0x00, 0xFF, 0x2F};
    const Bytes sysExOfTheF7Form{0x00, 0xF7, 0x02, 0x43, 0x7F, 0x00, 0xFF, 0x2F, 0x00};
    // The walk ends at 0x2F. Read as an event, the 0xF3 after it would be an incorrect first byte.
    const Bytes garbageAfterEnd{0x00, 0xFF, 0x2F, 0xF3, 0xF3, 0xFF};
    // The header announces one track, so the start of another after it is never read, broken as it
    // is.
    Bytes garbageAfterLastChunk = smf::File(1, 96, {smf::kEndOfTrack});
    smf::Append(garbageAfterLastChunk, {'M', 'T', 'r', 'k', 0xFF, 0xFF});
    const struct {
        const char* what;
        Bytes bytes;
        int tracks;
        int32_t ticksOfFirst;
    } cases[] = {
        {"a five-byte delta of small value", smf::File(1, 96, {endAfterFiveByteDelta}), 1, 0},
        {"running status over meta and SysEx", smf::File(1, 96, {runningStatusOverMeta}), 1, 24},
        {"one data byte for program and channel pressure", smf::File(0, 96, {oneDataByte}), 1, 0},
        {"a SysEx of the 0xF7 form", smf::File(0, 96, {sysExOfTheF7Form}), 1, 0},
        {"bytes after the end-of-track type", smf::File(1, 96, {garbageAfterEnd}), 1, 0},
        {"bytes after the last chunk", garbageAfterLastChunk, 1, 0},
        {"division 0", smf::File(1, 0, {smf::kEndOfTrack}), 1, 0},
        {"no tracks at all", smf::File(1, 96, {}), 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Message(c.bytes), "accepted") << c.what;
        EXPECT_EQ(m_song.trackCount, c.tracks) << c.what;
        // None of these songs sets a tempo, so this is the value the reader starts from: 500000
        // microseconds per quarter note, or 120 beats a minute.
        EXPECT_EQ(m_song.tempo, 500000) << c.what;
        // A song without tracks has no first track to look at.
        if (c.tracks > 0) {
            EXPECT_EQ(m_song.tracks[0].ticks, c.ticksOfFirst) << c.what;
        }
    }
}

// Every meta length is read as a variable-length number, so texts of 128
// bytes or more keep the walk in step with the events after them.
TEST_F(MidiFileReader, ReadsLongMetaEventsInStep) {
    // The tempo type 0x51 is among them: its length too is taken from the file and not assumed to
    // be three.
    for (uint8_t type : {0x03, 0x08, 0x51, 0x7F}) {
        Bytes events{0x00, 0xFF, type};
        // 200 is written as two bytes, 81 48. A reader that took just the first as the length
        // would stop in the wrong place.
        smf::AppendVariableLength(events, 200);
        events.insert(events.end(), 200, 0xF3);  // bytes that would fail as events
        smf::Append(events, {0x30, 0x90, 0x3C, 0x40});
        smf::Append(events, smf::kEndOfTrack);
        ASSERT_EQ(Message(smf::File(1, 96, {events})), "accepted") << int{type};
        // The note's delta of 0x30 is the only one that isn't zero, so this total shows the walk
        // came out exactly at the end of the long data.
        EXPECT_EQ(m_song.tracks[0].ticks, 0x30) << int{type};
    }
}

TEST_F(MidiFileReader, ReadsABareFileAndTheSameFileInAnRmidWrapperAlike) {
    const Bytes file = smf::File(1, 480, {Events({smf::Tempo(0, 400000), smf::kEndOfTrack}),
                                          Events({kNote, kNote, smf::kEndOfTrack})});
    ASSERT_EQ(Read(file), nullptr);
    // The first song moves to bare and m_song starts empty, so the next Read, which frees m_song,
    // leaves the tracks in bare for the comparison.
    MidiSong bare = std::move(m_song);
    m_song = MidiSong{};
    ASSERT_EQ(Read(smf::RmidWrapper(file)), nullptr);
    EXPECT_EQ(m_song.format, bare.format);
    EXPECT_EQ(m_song.division, 480);
    ASSERT_EQ(m_song.trackCount, 2);
    for (int i = 0; i < 2; ++i) {
        const MidiTrack& a = bare.tracks[i];
        const MidiTrack& b = m_song.tracks[i];
        ASSERT_EQ(a.length, b.length);
        // Compares the bytes behind the pointers, as each song holds its own copy of the track.
        EXPECT_EQ(Bytes(a.data.get(), a.data.get() + a.length), Bytes(b.data.get(), b.data.get() + b.length));
        EXPECT_EQ(a.ticks, b.ticks);
        EXPECT_EQ(b.cursor, 0u);
        EXPECT_EQ(b.armed, 0);
    }
    // kNote has the deltas 0 and 0x60: a note on, then the same key with velocity 0 under running
    // status, which ends it. Two of them make 192 ticks.
    EXPECT_EQ(m_song.tracks[1].ticks, 2 * 0x60);
    // TearDown frees m_song only, so the song moved out is freed here.
    FreeMidiSong(bare);
}

}  // namespace
