// The music in the running program: started with the program, stopped when
// it loses the focus, started again from the beginning when it comes back,
// stopped by Quit and by any other way out; and M, and a music volume of 0,
// for grown-ups.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "app/grown_up_settings.h"
#include "audio/music_player.h"
#include "platform/kernel/notices_testing.h"
#include "platform/midi/backends/headless/recording_midi.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/timer_driver.h"
#include "resources/music/smf_bytes.h"
#include "tests/app/running_program.h"

namespace {

using platform::headless::HeadlessMidi;
using platform::headless::RunTimersFor;
using Kind = platform::headless::MidiRecord::Kind;

// A short message is packed with its status in the low byte, so the bytes 0x90, 0x3C, 0x50 of the
// song below arrive as 0x503C90.
constexpr DWORD kFirstNote = 0x503C90;
constexpr DWORD kSecondNote = 0x503E90;

// Runs the whole program against recorded MIDI and a virtual timer. The tests follow it through
// the global midiSequencer and musicPlayer and the shared device log, so SetUp and TearDown both
// clear the timers and the log. The song is written before a test calls Start, because Start is
// what loads it.
class Music : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        platform::ResetTimers();
        HeadlessMidi().Reset();
        // Two notes 50 ms apart at the default tempo (one tick a period), a
        // song of two seconds.
        smf::Bytes notes{0x00, 0x90, 0x3C, 0x50, 0x32, 0x3E, 0x50};
        // The second note has no status byte of its own and runs on under 0x90. The end lies 1950
        // ticks after it, at tick 50 + 1950 = 2000. That delta is above 127 and so takes two
        // bytes, 0x8F 0x1E (15 * 128 + 30).
        smf::AppendVariableLength(notes, 1950);
        smf::Append(notes, {0xFF, 0x2F, 0x00});
        smf::WriteFile(m_folder.Path() + "/tintwell17.mid", smf::File(0, 500, {notes}));
    }
    void TearDown() override {
        RunningProgram::TearDown();
        platform::ResetTimers();
        HeadlessMidi().Reset();
    }

    static std::vector<Kind> Kinds() {
        // Keeps just the order of the records. Message values and times are dropped, so a whole
        // start or stop can be compared as one list.
        std::vector<Kind> kinds;
        for (const auto& r : HeadlessMidi().Records()) kinds.push_back(r.kind);
        return kinds;
    }

    // The device as OpenDevice leaves it: opened, reset, 16 program changes.
    static std::vector<Kind> Opened() {
        std::vector<Kind> kinds{Kind::Open, Kind::Reset};
        kinds.insert(kinds.end(), 16, Kind::Message);
        return kinds;
    }
};

TEST_F(Music, StartsWithTheProgram) {
    Start();
    // The list must match exactly: loading the song into an idle sequencer adds no second reset,
    // and no note is out yet because no timer period has run.
    EXPECT_EQ(Kinds(), Opened());
    EXPECT_EQ(midiSequencer.DeviceId(), 0);
    EXPECT_EQ(midiSequencer.Playing(), 1);
    // Drops the 16 program changes of the opening, which Messages() would otherwise return ahead
    // of the notes.
    HeadlessMidi().ClearRecords();
    // The notes at ticks 0 and 50 go out in periods 1 and 51, so 60 ms takes in both.
    RunTimersFor(60);
    EXPECT_EQ(HeadlessMidi().Messages(), (std::vector<DWORD>{kFirstNote, kSecondNote}));
}

TEST_F(Music, StopsWhenTheProgramLosesTheFocusAndStartsOverWhenItComesBack) {
    Start();
    RunTimersFor(60);
    HeadlessMidi().ClearRecords();
    // Injecting only queues the event; the program acts on it during Idle, so the records are read
    // after that.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
    Idle();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Reset, Kind::Close}));
    EXPECT_EQ(midiSequencer.Playing(), 0);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);

    HeadlessMidi().ClearRecords();
    RunTimersFor(100);
    EXPECT_TRUE(HeadlessMidi().Records().empty()) << "silent while in the background";

    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusGained});
    Idle();
    EXPECT_EQ(Kinds(), Opened());
    HeadlessMidi().ClearRecords();
    // One period is enough to tell a restart from a resume: the song had run 60 ms, past both
    // notes, so going on from there would send nothing.
    RunTimersFor(1);
    EXPECT_EQ(HeadlessMidi().Messages(), std::vector<DWORD>{kFirstNote}) << "from the beginning";
}

TEST_F(Music, AMissingOrBrokenOrFifoMusicFileIsSaidOnceAndTheProgramGoesOn) {
    // The path is taken once and used by each case, though SetUp writes the song again every time.
    // The FIFO is the last case, so no later SetUp has to open it for writing, which can wait for
    // a reader.
    const std::string path = m_folder.Path() + "/tintwell17.mid";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* problem;
    } cases[] = {
        {"missing", [&] { unlink(path.c_str()); }, "File cannot be loaded for reading."},
        {"not a song", [&] { smf::WriteFile(path, smf::Bytes(100, 'x')); },
         "Error encountered when reading the MIDI header chunk."},
        {"a FIFO", [&] { unlink(path.c_str()); mkfifo(path.c_str(), 0600); }, "File cannot be loaded for reading."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once, and will call TearDown after the last case.
        // Tearing down first keeps the calls in pairs while giving each case a fresh program.
        TearDown();
        SetUp();
        // Has to stand between SetUp, which writes a good song, and Start, which reads it. In the
        // FIFO case the song is unlinked first because mkfifo fails on a path that exists.
        c.make();
        Start();
        EXPECT_EQ(midiSequencer.Playing(), 0);
        // Every activation tries again; the line is said once.
        Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
        Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusGained});
        // One Idle handles both focus events, so by now the load has been tried at the start and
        // again on the return.
        Idle();
        EXPECT_EQ(platform::TakeNoticesForTesting(),
                  std::vector<std::string>{"music: " + path + " cannot be played: " + c.problem});
        EnterColoring();
        EXPECT_EQ(ScreenState, Coloring) << "the program goes on without music";
    }
}

TEST_F(Music, QuitStopsTheMusic) {
    Start();
    EnterColoring();
    RunTimersFor(10);
    // Cleared just before the key, so that the first records left are those of quitting.
    HeadlessMidi().ClearRecords();
    Key('Q', 'q');
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    const std::vector<Kind> kinds = Kinds();
    // Just the first two records are held to an order: the device is reset and then closed, with
    // no message sent in between. The size check comes first because the indexing below needs two
    // entries.
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], Kind::Reset);
    EXPECT_EQ(kinds[1], Kind::Close);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
}

TEST_F(Music, NoTimerOutlivesAProgramClosedFromOutside) {
    Start();
    // Here the window is asked to close and no key is pressed. The end state must be the same as
    // after Quit: no song, no device and no period request left.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(midiSequencer.Playing(), 0);
    EXPECT_FALSE(midiSequencer.HasDevice());
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
}

// The path is kept in 260 characters; a deeper working folder gets the
// device but no music, and nothing overflows.
TEST_F(Music, AWorkingFolderTooDeepForThePathPlaysNothing) {
    std::string folder = m_folder.Path();
    // Each step adds 41 characters, a slash and 40 letters, so the loop ends with a path of at
    // least 300, beyond the 260 that are kept. The folders are made one by one because mkdir
    // creates just the last part of a path.
    while (folder.size() < 300) {
        folder += "/" + std::string(40, 'f');
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // A readable song does lie in the deep folder, so the silence comes from the length of the
    // path and not from an absent file.
    smf::WriteFile("tintwell17.mid", smf::File(0, 500, {smf::kEndOfTrack}));
    Start();
    EXPECT_EQ(Kinds(), Opened());
    EXPECT_EQ(midiSequencer.Playing(), 0);
    // A path that does not fit leaves the field empty; it is not cut short, which could name some
    // other file.
    EXPECT_STREQ(musicPlayer.CurrentFile().path, "");
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
}

TEST_F(Music, MStopsTheMusicForThisRunAndStartsItAgainFromTheBeginning) {
    Start();
    EnterColoring();
    RunTimersFor(60);
    HeadlessMidi().ClearRecords();
    // The key alone gives the same reset and close as losing the focus, with no Idle call needed
    // in between.
    Key('M', 'm');
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Reset, Kind::Close}));
    EXPECT_EQ(midiSequencer.Playing(), 0);

    // Off stays off when the program leaves the front and comes back.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
    // Gaining the focus normally opens the device and starts the song, so this is the event that
    // would undo the choice made with M.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusGained});
    Idle();
    HeadlessMidi().ClearRecords();
    RunTimersFor(100);
    EXPECT_TRUE(HeadlessMidi().Records().empty()) << "the music stays off";

    Key('M', 'm');
    // Turning the music on goes through the full opening again, since turning it off had closed
    // the device.
    EXPECT_EQ(Kinds(), Opened());
    HeadlessMidi().ClearRecords();
    RunTimersFor(1);
    EXPECT_EQ(HeadlessMidi().Messages(), std::vector<DWORD>{kFirstNote}) << "from the beginning";
}

TEST_F(Music, AMusicVolumeOfZeroKeepsTheSongFromPlayingAndMLeavesItOff) {
    GrownUpSettings settings;
    settings.musicVolume = 0;
    // The settings must be in place before Start, because the music starts there.
    UseGrownUpSettings(settings);
    Start();
    EnterColoring();
    EXPECT_TRUE(HeadlessMidi().Records().empty()) << "not even the device is opened";
    EXPECT_EQ(midiSequencer.Playing(), 0);
    // With a volume of 0, neither the key nor the return of the focus may open the device. The log
    // is not cleared anywhere in this test, so it covers the whole run.
    Key('M', 'm');
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusLost});
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::FocusGained});
    Idle();
    RunTimersFor(100);
    EXPECT_TRUE(HeadlessMidi().Records().empty());
    EXPECT_EQ(midiSequencer.Playing(), 0);
}

}  // namespace
