// The sequencer on the headless MIDI devices and timers: the device it
// chooses and opens, the exact messages of a song and their times, the tick
// advance, tempo changes, restarts, the loop, and songs at the edges.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "audio/midi_sequencer.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/midi/backends/headless/recording_midi.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/timer_driver.h"
#include "resources/music/smf_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::headless::HeadlessMidi;
using platform::headless::MidiRecord;
using platform::headless::RunTimersFor;
using smf::Bytes;
using Kind = MidiRecord::Kind;

constexpr uint64_t kStartMs = 1000;

Bytes Events(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) smf::Append(bytes, part);
    return bytes;
}

Bytes At(uint32_t delta, Bytes event) {
    Bytes bytes;
    smf::AppendVariableLength(bytes, delta);
    smf::Append(bytes, event);
    return bytes;
}

struct Sent {
    DWORD message;
    uint64_t atMs;
    bool operator==(const Sent&) const = default;
};

void PrintTo(const Sent& s, std::ostream* os) { *os << std::hex << s.message << std::dec << "@" << s.atMs; }

class Sequencer : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        platform::ResetTimers();
        HeadlessMidi().Reset();
        platform::headless::TheVirtualClock().Set(kStartMs);
        platform::headless::TheVirtualClock().SetSleepObserver({});
    }
    void TearDown() override {
        m_sequencer.CloseDevice();
        platform::ResetTimers();
        HeadlessMidi().Reset();
    }

    static uint64_t Now() { return platform::headless::TheVirtualClock().NowMs(); }

    std::string Write(const Bytes& bytes, const char* name = "song.mid") {
        const std::string path = m_folder.Path() + "/" + name;
        smf::WriteFile(path, bytes);
        return path;
    }

    // Opens the device and plays the file; returns the moment the timer started.
    uint64_t Play(const Bytes& bytes) {
        m_sequencer.OpenDevice(nullptr);
        m_path = Write(bytes);
        HeadlessMidi().ClearRecords();
        const uint64_t start = Now();
        m_sequencer.LoadMidiFile(m_path.c_str());
        return start;
    }

    // The short messages since the last clear, with their times.
    static std::vector<Sent> SentMessages() {
        std::vector<Sent> sent;
        for (const MidiRecord& r : HeadlessMidi().Records())
            if (r.kind == Kind::Message) sent.push_back(Sent{r.message, r.timeMs});
        return sent;
    }

    static int Count(Kind kind) {
        int count = 0;
        for (const MidiRecord& r : HeadlessMidi().Records()) count += r.kind == kind;
        return count;
    }

    ScratchFolder m_folder;
    std::string m_path;
    MidiSequencer m_sequencer;
};

TEST_F(Sequencer, OpensTheDeviceWithAResetAndProgramZeroOnEveryChannel) {
    m_sequencer.OpenDevice(nullptr);
    const auto records = HeadlessMidi().Records();
    ASSERT_EQ(records.size(), 18u);
    EXPECT_EQ(records[0].kind, Kind::Open);
    EXPECT_EQ(records[1].kind, Kind::Reset);
    for (int channel = 0; channel < 16; ++channel) {
        const MidiRecord& r = records[2 + channel];
        EXPECT_EQ(r.kind, Kind::Message);
        EXPECT_EQ(r.message, DWORD(0xC0 + channel));
        EXPECT_EQ(r.timeMs, kStartMs + 10 * channel) << "10 ms after the one before";
    }
    EXPECT_EQ(Now(), kStartMs + 160);

    m_sequencer.OpenDevice(nullptr);
    EXPECT_EQ(HeadlessMidi().Records().size(), 18u) << "an open device is not opened again";
}

TEST_F(Sequencer, ChoosesTheFirstDeviceWithout401ElseTheMapper) {
    const struct {
        std::vector<std::string> devices;
        int32_t chosen;
        int opened;  // the device that the open reached; -1 none
    } cases[] = {
        {{"Synth"}, 0, 0},
        {{"SB Live 401", "Port A", "Port B"}, 1, 1},
        {{"MPU-401", "Port 401 B", "Wavetable"}, 2, 2},
        {{"Port 4O1", "x"}, 0, 0},
        // The mapper plays on device 0.
        {{"MPU-401", "UART 401"}, -1, 0},
        {{}, -1, -1},
    };
    for (const auto& c : cases) {
        HeadlessMidi().Reset();
        HeadlessMidi().SetDevices(c.devices);
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        EXPECT_EQ(sequencer.DeviceId(), c.chosen) << testing::PrintToString(c.devices);
        const auto records = HeadlessMidi().Records();
        if (c.opened < 0) {
            EXPECT_FALSE(sequencer.HasDevice());
            EXPECT_TRUE(records.empty());
        } else {
            ASSERT_FALSE(records.empty());
            EXPECT_EQ(records[0].kind, Kind::Open);
            EXPECT_EQ(records[0].device, c.opened);
        }
    }
}

// Division 500 at the default tempo: one tick a period.
TEST_F(Sequencer, SendsEverySongMessageOnItsTickAndLoopsWithAResetBetween) {
    const Bytes melody = Events({At(0, {0xC0, 0x05}), At(0, {0x90, 0x3C, 0x64}), At(100, {0x3C, 0x00}),
                                 At(50, {0xFF, 0x01, 0x02, 'h', 'i'}), At(0, {0xB0, 0x07, 0x64}),
                                 At(20, {0xE0, 0x00, 0x40}), smf::kEndOfTrack});
    const Bytes drums = Events({At(30, {0x99, 0x24, 0x50}), At(10, {0x89, 0x24, 0x00}), At(200, {0xFF, 0x2F, 0x00})});
    const uint64_t t = Play(smf::File(1, 500, {melody, drums}));
    RunTimersFor(240);
    const std::vector<Sent> song{{0x05C0, t + 1},    {0x643C90, t + 1},  {0x502499, t + 31}, {0x2489, t + 41},
                                 {0x3C90, t + 101}, {0x6407B0, t + 151}, {0x4000E0, t + 171}};
    EXPECT_EQ(SentMessages(), song);
    EXPECT_EQ(Count(Kind::Reset), 0);

    // Every track ends at tick 240: the file is read again, the device is
    // reset, and after a pause of 10 ms the song starts over.
    RunTimersFor(1);
    const auto records = HeadlessMidi().Records();
    ASSERT_EQ(records.back().kind, Kind::Reset);
    EXPECT_EQ(records.back().timeMs, t + 241);
    const uint64_t restart = Now();
    EXPECT_EQ(restart, t + 251);
    HeadlessMidi().ClearRecords();
    RunTimersFor(1);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x05C0, restart + 1}, {0x643C90, restart + 1}}));
    EXPECT_EQ(m_sequencer.Playing(), 1);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 1) << "the old period ended, the new one began";
}

// Division 480 at 500000 us a quarter: 0.96 ticks a period. Each wait
// carries the remainder of the last, so the notes land on the ideal times
// and do not drift by a period per note.
TEST_F(Sequencer, CarriesTheRemainderOfEachWaitIntoTheNext) {
    Bytes notes = At(0, {0x90, 0x40, 0x40});
    for (int i = 1; i < 12; ++i) smf::Append(notes, At(100, {0x40, 0x40}));
    smf::Append(notes, At(1000, {0xFF, 0x2F, 0x00}));
    const uint64_t t = Play(smf::File(0, 480, {notes}));
    RunTimersFor(1200);
    const auto sent = SentMessages();
    ASSERT_EQ(sent.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const double ideal = 1 + 100.0 * i / 0.96;  // the period whose advance reaches the note's tick
        EXPECT_NEAR(static_cast<double>(sent[i].atMs - t), std::ceil(ideal), 1.0) << "note " << i;
    }
}

// Division 1000: 1 tick a period at 1 s a quarter, 2 at 0.5 s. Track 0
// changes the tempo at tick 10, in period 11; track 1, played after it in
// that same period, already advances by 2.
TEST_F(Sequencer, ATempoChangeOfAnEarlierTrackCountsForLaterTracksInTheSamePeriod) {
    const Bytes tempo = Events({smf::Tempo(0, 1000000), smf::Tempo(10, 500000), smf::kEndOfTrack});
    const Bytes notes = Events({At(0, {0x90, 0x3C, 0x40}), At(11, {0x3E, 0x40}), smf::kEndOfTrack});
    const uint64_t t = Play(smf::File(1, 1000, {tempo, notes}));
    RunTimersFor(12);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x403C90, t + 1}, {0x403E90, t + 11}}));
    EXPECT_EQ(m_sequencer.Tempo(), 500000);
}

TEST_F(Sequencer, LoadingAgainRestartsFromTheFirstEvent) {
    const Bytes notes = Events({At(0, {0x90, 0x3C, 0x40}), At(50, {0x3E, 0x40}), At(50, {0x40, 0x40}),
                                At(500, {0xFF, 0x2F, 0x00})});
    Play(smf::File(0, 500, {notes}));
    RunTimersFor(70);
    ASSERT_EQ(SentMessages().size(), 2u);
    HeadlessMidi().ClearRecords();
    const uint64_t again = Now();
    m_sequencer.LoadMidiFile(m_path.c_str());
    EXPECT_EQ(Count(Kind::Reset), 1) << "the playing song is stopped first";
    RunTimersFor(1);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x403C90, again + 10 + 1}}));
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 1);
}

TEST_F(Sequencer, AFileThatCannotBeReadChangesNothing) {
    const Bytes notes = Events({At(0, {0x90, 0x3C, 0x40}), At(20, {0x3E, 0x40}), At(500, {0xFF, 0x2F, 0x00})});
    const uint64_t t = Play(smf::File(0, 500, {notes}));
    m_sequencer.LoadMidiFile(Write({'M', 'T', 'h', 'd'}, "broken.mid").c_str());
    m_sequencer.LoadMidiFile((m_folder.Path() + "/missing.mid").c_str());
    RunTimersFor(30);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x403C90, t + 1}, {0x403E90, t + 21}}));
    EXPECT_EQ(Count(Kind::Reset), 0);
}

// Without a device the song still runs on the timer, into nothing; closing
// stops that timer too, so none runs on in the background.
TEST_F(Sequencer, WithoutADeviceTheSongRunsSilentlyUntilClosed) {
    HeadlessMidi().RefuseOpen(0);
    const Bytes notes = Events({At(0, {0x90, 0x3C, 0x40}), At(50, {0xFF, 0x2F, 0x00})});
    Play(smf::File(0, 500, {notes}));
    EXPECT_FALSE(m_sequencer.HasDevice());
    EXPECT_EQ(m_sequencer.Playing(), 1);
    RunTimersFor(200);
    EXPECT_TRUE(HeadlessMidi().Records().empty());
    m_sequencer.CloseDevice();
    EXPECT_EQ(m_sequencer.Playing(), 0);
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
}

TEST_F(Sequencer, CloseStopsTheTimerResetsAndClosesTheDevice) {
    const Bytes notes = Events({At(0, {0x90, 0x3C, 0x40}), At(5000, {0xFF, 0x2F, 0x00})});
    Play(smf::File(0, 500, {notes}));
    RunTimersFor(10);
    m_sequencer.CloseDevice();
    const auto records = HeadlessMidi().Records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].kind, Kind::Reset);
    EXPECT_EQ(records.back().kind, Kind::Close);
    EXPECT_FALSE(m_sequencer.HasDevice());
    EXPECT_EQ(platform::OutstandingPeriodRequests(), 0);
    const size_t before = records.size();
    RunTimersFor(100);
    EXPECT_EQ(HeadlessMidi().Records().size(), before) << "no period runs after the close";
}

// The real timer thread sleeps straight to each deadline that must be met,
// through the periods the sequencer declares quiet; on the virtual clock
// every period runs on time. Both must send the same messages at the same
// moments, resets and reloads included, with far fewer wakeups.
TEST_F(Sequencer, SleepingThroughQuietPeriodsSendsTheSameMessagesAtTheSameTimes) {
    Bytes remainder = At(0, {0x90, 0x40, 0x40});
    for (int i = 1; i < 12; ++i) smf::Append(remainder, At(100, {0x40, 0x40}));
    smf::Append(remainder, At(300, {0xFF, 0x2F, 0x00}));
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"two tracks, looping",
         smf::File(1, 500, {Events({At(0, {0xC0, 0x05}), At(0, {0x90, 0x3C, 0x64}), At(100, {0x3C, 0x00}),
                                    At(50, {0xFF, 0x01, 0x02, 'h', 'i'}), At(20, {0xE0, 0x00, 0x40}),
                                    smf::kEndOfTrack}),
                            Events({At(30, {0x99, 0x24, 0x50}), At(10, {0x89, 0x24, 0x00}), At(200, {0xFF, 0x2F, 0x00})})})},
        {"0.96 ticks a period", smf::File(0, 480, {remainder})},
        {"tempo changes",
         smf::File(1, 1000, {Events({smf::Tempo(0, 1000000), smf::Tempo(10, 500000), smf::Tempo(300, 2000000),
                                     smf::kEndOfTrack}),
                             Events({At(0, {0x90, 0x3C, 0x40}), At(11, {0x3E, 0x40}), At(400, {0x3E, 0x00}),
                                     smf::kEndOfTrack})})},
        {"division 0", smf::File(0, 0, {Events({At(0, {0x90, 0x3C, 0x40}), At(1, {0x3E, 0x40}), smf::kEndOfTrack})})},
    };
    constexpr uint32_t kMs = 1500;
    struct Seen {
        Kind kind;
        DWORD message;
        uint64_t afterMs;
        bool operator==(const Seen&) const = default;
    };
    auto record = [](uint64_t start) {
        std::vector<Seen> seen;
        for (const MidiRecord& r : HeadlessMidi().Records()) seen.push_back({r.kind, r.message, r.timeMs - start});
        return seen;
    };
    for (const auto& c : cases) {
        platform::headless::TheVirtualClock().Set(kStartMs);
        uint64_t t = Play(c.file);
        RunTimersFor(kMs);
        const std::vector<Seen> everyPeriod = record(t);
        m_sequencer.CloseDevice();

        platform::headless::TheVirtualClock().Set(kStartMs);
        t = Play(c.file);
        const uint64_t endUs = (t + kMs) * 1000;
        int wakeups = 0;
        for (;;) {
            const uint64_t next = platform::RunDuePeriods(Now() * 1000);
            if (next > endUs) break;
            if (next > Now() * 1000) platform::headless::TheVirtualClock().Set(next / 1000);
            ++wakeups;
        }
        EXPECT_EQ(record(t), everyPeriod) << c.what;
        EXPECT_LT(wakeups, static_cast<int>(kMs / 4)) << c.what;
        m_sequencer.CloseDevice();
    }
}

// Songs that the reader accepts but that would stall, race or read past
// their data.
TEST_F(Sequencer, PlaysSongsAtTheEdgesSafely) {
    const struct {
        const char* what;
        Bytes file;
        std::vector<DWORD> messages;  // in the first 300 ms
        int resets;                   // reloads in that time
    } cases[] = {
        // Time never moves: only what lies at tick 0 sounds, and the song never ends.
        {"division 0", smf::File(0, 0, {Events({At(0, {0x90, 0x3C, 0x40}), At(1, {0x3E, 0x40}), smf::kEndOfTrack})}),
         {0x403C90}, 0},
        // A tempo of 0 would stop time; the song keeps its tempo.
        {"tempo 0", smf::File(0, 500, {Events({smf::Tempo(0, 0), At(10, {0x90, 0x3C, 0x40}), smf::kEndOfTrack})}),
         {0x403C90}, 0},
        // Nothing to play: the song ends in its first period and is not read
        // again every period.
        {"no tracks", smf::File(1, 96, {}), {}, 0},
        {"only an end", smf::File(1, 96, {smf::kEndOfTrack, smf::kEndOfTrack}), {}, 0},
        // A short tempo event is passed over whole; a last end-of-track
        // without its length byte still ends the track.
        {"short tempo, cut end",
         smf::File(0, 500, {Events({At(0, {0xFF, 0x51, 0x02, 0x07, 0xA1}), At(0, {0x90, 0x3C, 0x40}),
                                    At(5, {0xFF, 0x2F})})}),
         {0x403C90}, 0},
        // Channel pressure has one data byte and a SysEx may begin with 0xF7:
        // the walk stays in step with the note after them.
        {"channel pressure",
         smf::File(0, 500, {Events({At(0, {0xD2, 0x30}), At(0, {0x90, 0x3C, 0x40}), At(1000, {0xFF, 0x2F, 0x00})})}),
         {0x30D2, 0x403C90}, 0},
        {"a SysEx in its 0xF7 form",
         smf::File(0, 500, {Events({At(0, {0xF7, 0x02, 0x43, 0x7F}), At(0, {0x90, 0x3C, 0x40}),
                                    At(1000, {0xFF, 0x2F, 0x00})})}),
         {0x403C90}, 0},
        // Long enough to loop: three times in 300 ms.
        {"a 100 ms song", smf::File(0, 500, {Events({At(0, {0x90, 0x3C, 0x40}), At(100, {0xFF, 0x2F, 0x00})})}),
         {0x403C90, 0x403C90, 0x403C90}, 2},
    };
    for (const auto& c : cases) {
        HeadlessMidi().Reset();
        platform::ResetTimers();
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        HeadlessMidi().ClearRecords();
        sequencer.LoadMidiFile(Write(c.file).c_str());
        RunTimersFor(300);
        EXPECT_EQ(HeadlessMidi().Messages(), c.messages) << c.what;
        EXPECT_EQ(Count(Kind::Reset), c.resets) << c.what;
        EXPECT_EQ(sequencer.Tempo(), 500000) << c.what;
    }
}

// A timer thread runs periods all the while; the UI thread opens, loads and
// closes over and over, sometimes while the song reloads at its end, and
// sometimes opens the device while a song already plays without one. Once
// CloseDevice returns nothing is sent any more. (The ThreadSanitizer build
// runs this too.)
TEST_F(Sequencer, NoPeriodRunsWhileTheUiThreadChangesTheSongOrTheDevice) {
    Bytes notes;
    for (int i = 0; i < 20; ++i) smf::Append(notes, At(6, {0x90, static_cast<uint8_t>(0x30 + i), 0x40}));
    smf::Append(notes, smf::kEndOfTrack);
    const std::string path = Write(smf::File(0, 500, {notes}));  // 120 ms long
    auto& clock = platform::headless::TheVirtualClock();
    std::atomic<bool> stop{false};
    std::thread timerThread([&] {
        while (!stop) {
            clock.Advance(1);
            platform::headless::RunDueTimerPeriods();
        }
    });
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const bool deviceLate = round % 3 == 0;
        HeadlessMidi().RefuseOpen(0, deviceLate);
        m_sequencer.OpenDevice(nullptr);
        m_sequencer.LoadMidiFile(path.c_str());
        if (deviceLate) {
            HeadlessMidi().RefuseOpen(0, false);
            m_sequencer.OpenDevice(nullptr);
            ASSERT_TRUE(m_sequencer.HasDevice());
        }
        const uint64_t loaded = Now();
        while (Now() < loaded + 30 + (round % 4) * 50) std::this_thread::yield();
        m_sequencer.CloseDevice();
        ASSERT_EQ(m_sequencer.Playing(), 0);
        const size_t closed = HeadlessMidi().Records().size();
        const uint64_t at = Now();
        while (Now() < at + 20) std::this_thread::yield();
        ASSERT_EQ(HeadlessMidi().Records().size(), closed) << "sent after the close, round " << round;
    }
    stop = true;
    timerThread.join();
    EXPECT_GT(Count(Kind::Reset), 2 * kRounds) << "the song also looped";
}

}  // namespace
