// The shipped music file, played through the sequencer on the headless
// device: a tune of one to two minutes for a General MIDI band with soft
// percussion on channel 10, that loops with nothing cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "audio/midi_sequencer.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/midi/backends/headless/recording_midi.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/timer_driver.h"

namespace {

using platform::headless::HeadlessMidi;
using Kind = platform::headless::MidiRecord::Kind;

// Plays the shipped tune on a virtual clock into a recording MIDI device, then walks the recorded
// messages to judge them. Clock, timers and records are shared state, so they are put in order
// before the sequencer exists, and timers and records are reset again after its scope ends. A
// Reset record marks the end of the first pass.
TEST(ShippedMusic, PlaysOneToTwoMinutesForABandAndLoopsWithNothingCutOff) {
    platform::headless::InstallBackends();
    platform::ResetTimers();
    HeadlessMidi().Reset();
    auto& clock = platform::headless::TheVirtualClock();
    clock.Set(0);
    {
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        // Drops what was recorded so far, so a Reset found later comes from loading or playing the
        // song.
        HeadlessMidi().ClearRecords();
        const std::string path = std::string(TW_DATA_DIR) + "/tintwell17.mid";
        const uint64_t start = clock.NowMs();
        sequencer.LoadMidiFile(path.c_str());
        ASSERT_EQ(sequencer.Playing(), 1) << path << " is refused";
        auto looped = [] {
            for (const auto& r : HeadlessMidi().Records())
                if (r.kind == Kind::Reset) return true;
            return false;
        };
        while (!looped() && clock.NowMs() - start < 130000) platform::headless::RunTimersFor(1000);
        // The wait gives up after 130 seconds of virtual time, past the 120 allowed below, so a
        // slightly long song fails on its length and not here.
        ASSERT_TRUE(looped()) << "the song never ended";

        std::map<int, int> programs;
        std::set<int> sounding;  // channel * 128 + key
        int drumNotes = 0, loudestDrum = 0;
        uint64_t loopMs = 0;
        for (const auto& r : HeadlessMidi().Records()) {
            if (r.kind == Kind::Reset) {
                // Uses the record's own time, as the clock moves on in steps of a second. Stopping
                // here keeps the second pass out of the counts.
                loopMs = r.timeMs - start;
                break;
            }
            // The status is in the lowest byte, the data bytes above it: 0x403899 is a note-on on
            // channel index 9 with key 56 and velocity 64.
            const int status = r.message & 0xF0, channel = r.message & 0x0F;
            const int key = (r.message >> 8) & 0x7F, velocity = (r.message >> 16) & 0x7F;
            // A program change carries the instrument number where a note carries its key.
            if (status == 0xC0) programs[channel] = key;
            if (status == 0x90 && velocity > 0) {
                sounding.insert(channel * 128 + key);
                if (channel == 9) {
                    ++drumNotes;
                    loudestDrum = std::max(loudestDrum, velocity);
                }
            }
            // In MIDI a note-on with velocity 0 also ends the note.
            if (status == 0x80 || (status == 0x90 && velocity == 0)) sounding.erase(channel * 128 + key);
        }
        EXPECT_GE(loopMs, 60000u);
        EXPECT_LE(loopMs, 120000u);
        EXPECT_GE(programs.size(), 5u) << "every part sets its instrument";
        EXPECT_TRUE(programs.count(9)) << "percussion on channel 10";
        EXPECT_GT(drumNotes, 100);
        EXPECT_LE(loudestDrum, 64) << "soft percussion";
        EXPECT_TRUE(sounding.empty()) << sounding.size() << " notes still sound when the song loops";
        sequencer.CloseDevice();
    }
    platform::ResetTimers();
    HeadlessMidi().Reset();
}

}  // namespace
