// The MIDI output calls over a list of devices: counts and names, the
// mapper, one open at a time, and handles that are no longer open.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/midi/backends/headless/recording_midi.h"
#include "platform/midi/midi.h"

namespace {

using platform::headless::HeadlessMidi;
using Kind = platform::headless::MidiRecord::Kind;

// Tests share one recorder, so each test empties it and sets the same two devices before it runs,
// and empties it again afterwards so that no open, refusal or device list reaches the next test.
class MidiOut : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        HeadlessMidi().Reset();
        // The second name has 40 characters, more than the 31 and terminator that szPname holds,
        // so that listing it has to cut it.
        HeadlessMidi().SetDevices({"First Synth", "A name much longer than thirty-one bytes"});
    }
    void TearDown() override { HeadlessMidi().Reset(); }
};

TEST_F(MidiOut, ListsTheDevicesAndTheMapper) {
    ASSERT_EQ(midiOutGetNumDevs(), 2u);
    MIDIOUTCAPSA caps;
    ASSERT_EQ(midiOutGetDevCapsA(0, &caps, sizeof(caps)), MMSYSERR_NOERROR);
    EXPECT_STREQ(caps.szPname, "First Synth");
    ASSERT_EQ(midiOutGetDevCapsA(1, &caps, sizeof(caps)), MMSYSERR_NOERROR);
    EXPECT_EQ(std::strlen(caps.szPname), 31u) << "cut to fit, terminator kept";
    ASSERT_EQ(midiOutGetDevCapsA(MIDI_MAPPER, &caps, sizeof(caps)), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.wTechnology, MOD_MAPPER);
    // With two devices the ids are 0 and 1, so 2 is the first past the end. The mapper's id is
    // outside that range too and needs its own case.
    EXPECT_EQ(midiOutGetDevCapsA(2, &caps, sizeof(caps)), MMSYSERR_BADDEVICEID);
    EXPECT_EQ(midiOutGetDevCapsA(0, &caps, sizeof(caps) - 1), MMSYSERR_INVALPARAM);
}

TEST_F(MidiOut, OpensEachDeviceOnceAndTheMapperOnDeviceZero) {
    HMIDIOUT mapper = nullptr, second = nullptr, again = nullptr;
    ASSERT_EQ(midiOutOpen(&mapper, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    ASSERT_EQ(midiOutOpen(&second, 1, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutOpen(&again, 0, 0, 0, CALLBACK_NULL), MMSYSERR_ALLOCATED) << "device 0 is the mapper's";
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(midiOutOpen(&again, 7, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
    // Device 1 is already open here, so this also fixes the order of the checks: a bad flag is
    // reported ahead of MMSYSERR_ALLOCATED.
    EXPECT_EQ(midiOutOpen(&again, 1, 0, 0, 0x30000), MMSYSERR_INVALFLAG);

    EXPECT_EQ(midiOutShortMsg(mapper, 0x403C90), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutShortMsg(second, 0x0AC3), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutReset(second), MMSYSERR_NOERROR);
    EXPECT_EQ(midiOutClose(mapper), MMSYSERR_NOERROR);
    // The handle's old value is used on purpose: after the close it must be recognised as not
    // open, for a message and for a second close.
    EXPECT_EQ(midiOutShortMsg(mapper, 0x403C90), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(midiOutClose(mapper), MMSYSERR_INVALHANDLE);
    EXPECT_EQ(midiOutClose(second), MMSYSERR_NOERROR);

    const auto records = HeadlessMidi().Records();
    // Only calls that succeeded are recorded: two opens, two messages, one reset and two closes.
    // The three refused opens and the two calls on the closed handle add nothing.
    ASSERT_EQ(records.size(), 7u);
    const struct {
        Kind kind;
        int device;
    } expected[] = {{Kind::Open, 0},  {Kind::Open, 1},  {Kind::Message, 0}, {Kind::Message, 1},
                    {Kind::Reset, 1}, {Kind::Close, 0}, {Kind::Close, 1}};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].kind, expected[i].kind) << i;
        EXPECT_EQ(records[i].device, expected[i].device) << i;
    }
}

TEST_F(MidiOut, ADeviceThatCannotSoundGivesNoHandle) {
    HeadlessMidi().RefuseOpen(0);
    HMIDIOUT out = nullptr;
    EXPECT_EQ(midiOutOpen(&out, 0, 0, 0, CALLBACK_NULL), MMSYSERR_NODRIVER);
    EXPECT_EQ(out, nullptr);
    HeadlessMidi().SetDevices({});
    midiOutGetNumDevs();
    // An empty list leaves the mapper no device 0 to open, which has its own error, not
    // MMSYSERR_BADDEVICEID.
    EXPECT_EQ(midiOutOpen(&out, MIDI_MAPPER, 0, 0, CALLBACK_NULL), MIDIERR_NODEVICE);
}

}  // namespace
