// The audio streams: sources mixed into each device buffer in blocks of 64
// frames, each block told what time it renders; the device paused while
// nothing is attached; and the queue that carries stamped MIDI messages to
// the audio thread; the device closed after ten seconds of silence and
// opened again for the next sound; the music and the effects each on a
// device of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/backends/headless/headless_audio_output.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/midi/timed_midi_queue.h"

namespace {

using platform::headless::HeadlessAudio;
namespace audio = platform::audio;

// What holds for each stream is shown on the effects'; the last test shows
// the two apart.
constexpr audio::Sounds kStream = audio::Sounds::Effects;
platform::headless::HeadlessAudioOutput& Device() { return HeadlessAudio(kStream); }

// Adds a constant and notes each block it is asked for.
class ConstantSource final : public audio::AudioSource {
public:
    explicit ConstantSource(float value) : m_value(value) {}
    void Mix(float* mix, int frames, uint64_t dueUs) override {
        for (int i = 0; i < frames * audio::kChannels; ++i) mix[i] += m_value;
        blocks.push_back({frames, dueUs});
    }
    bool Busy() override { return busy; }
    bool busy = true;
    struct Block {
        int frames;
        uint64_t dueUs;
        bool operator==(const Block&) const = default;
    };
    std::vector<Block> blocks;

private:
    float m_value;
};

class AudioStream : public ::testing::Test {
protected:
    void SetUp() override {
        for (audio::Sounds stream : {audio::Sounds::Music, audio::Sounds::Effects})
            HeadlessAudio(stream).RefuseOpen(false);
        // Installing again closes a stream that an earlier test opened.
        platform::headless::InstallBackends();
    }
    void TearDown() override { audio::SetSilenceBeforeClose(10000000); }
};

TEST_F(AudioStream, MixesEverySourceBlockByBlockOverTheBufferTime) {
    ASSERT_EQ(audio::OpenStream(kStream).rate, 48000);
    ConstantSource music(0.25f), effect(0.5f);
    EXPECT_TRUE(Device().IsPaused()) << "nothing to play yet";
    ASSERT_TRUE(audio::AttachSource(kStream, &music));
    ASSERT_TRUE(audio::AttachSource(kStream, &effect));
    // Attached again (a sound started twice): still mixed once.
    ASSERT_TRUE(audio::AttachSource(kStream, &music));
    EXPECT_FALSE(Device().IsPaused());

    // 512 frames at 48 kHz are 10666 us: the buffer asked for at 1 s renders
    // what came due over the 10.7 ms before, 1333 us a block.
    const std::vector<float> out = Device().Pull(512, 1000000);
    ASSERT_EQ(out.size(), 1024u);
    for (float sample : out) ASSERT_FLOAT_EQ(sample, 0.75f);
    ASSERT_EQ(music.blocks.size(), 8u);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(music.blocks[j].frames, 64);
        EXPECT_EQ(music.blocks[j].dueUs, 1000000u - 10666u + (j + 1) * 1000000u * 64 / 48000) << j;
    }
    EXPECT_EQ(effect.blocks, music.blocks);

    audio::DetachSource(kStream, &music);
    const std::vector<float> after = Device().Pull(100, 2000000);
    EXPECT_FLOAT_EQ(after[0], 0.5f);
    EXPECT_EQ(music.blocks.size(), 8u) << "a detached source is not asked again";
    ASSERT_EQ(effect.blocks.size(), 10u);
    EXPECT_EQ(effect.blocks.back().frames, 100 - 64);
    audio::DetachSource(kStream, &effect);
    EXPECT_TRUE(Device().IsPaused());
}

TEST_F(AudioStream, WithoutADeviceEverythingStaysSilent) {
    Device().RefuseOpen(true);
    EXPECT_EQ(audio::OpenStream(kStream).rate, 0);
    ConstantSource music(1.0f);
    EXPECT_FALSE(audio::AttachSource(kStream, &music));
    for (float sample : Device().Pull(64, 1000)) ASSERT_EQ(sample, 0.0f);
    EXPECT_TRUE(music.blocks.empty());
}

// The device closes on a thread of its own: wait for it, a few seconds at most.
bool ClosesSoon(platform::headless::HeadlessAudioOutput& device = Device()) {
    for (int tries = 0; tries < 500 && device.IsOpen(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !device.IsOpen();
}

TEST_F(AudioStream, ClosesTheDeviceAfterTenSecondsOfSilenceAndOpensItAgainForTheNextSound) {
    ASSERT_EQ(audio::OpenStream(kStream).rate, 48000);
    ConstantSource effect(0.5f);
    ASSERT_TRUE(audio::AttachSource(kStream, &effect));
    const int openings = Device().Openings();
    Device().Pull(512, 1000000);
    Device().Pull(512, 60000000);
    EXPECT_TRUE(Device().IsOpen()) << "a source that sounds keeps the device open";

    effect.busy = false;
    Device().Pull(512, 61000000);
    Device().Pull(512, 70990000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Device().IsOpen()) << "closed before ten seconds of silence";
    Device().Pull(512, 71000000);
    ASSERT_TRUE(ClosesSoon()) << "still open after ten seconds of silence";
    EXPECT_EQ(audio::OpenStream(kStream).rate, 48000) << "the stream keeps its format while the device is closed";

    // The next sound: the device opens again at the stream's rate, unpaused,
    // and the source is mixed from where it stands.
    effect.busy = true;
    audio::WakeStream(kStream);
    EXPECT_TRUE(Device().IsOpen());
    EXPECT_FALSE(Device().IsPaused());
    EXPECT_EQ(Device().Openings(), openings + 1);
    EXPECT_FLOAT_EQ(Device().Pull(64, 72000000)[0], 0.5f);
    audio::WakeStream(kStream);
    EXPECT_EQ(Device().Openings(), openings + 1) << "waking an open stream opens nothing";

    // With every source detached (the music switched off) the paused device
    // renders nothing, and closes after the same silence in real time.
    audio::SetSilenceBeforeClose(100000);
    audio::DetachSource(kStream, &effect);
    EXPECT_TRUE(Device().IsPaused());
    ASSERT_TRUE(ClosesSoon());
    ASSERT_TRUE(audio::AttachSource(kStream, &effect)) << "attaching opens the device again";
    EXPECT_TRUE(Device().IsOpen());
    EXPECT_FALSE(Device().IsPaused());
}

// The music takes long buffers and the effects short ones; each device
// mixes only its own sources and closes for its own silence.
TEST_F(AudioStream, TheMusicAndTheEffectsPlayOnDevicesOfTheirOwn) {
    auto& musicDevice = HeadlessAudio(audio::Sounds::Music);
    auto& effectsDevice = HeadlessAudio(audio::Sounds::Effects);
    EXPECT_EQ(audio::OpenStream(audio::Sounds::Music).bufferFrames, 8192);
    EXPECT_EQ(audio::OpenStream(audio::Sounds::Effects).bufferFrames, 1024);
    ConstantSource music(0.25f), effect(0.5f);
    ASSERT_TRUE(audio::AttachSource(audio::Sounds::Music, &music));
    ASSERT_TRUE(audio::AttachSource(audio::Sounds::Effects, &effect));
    for (float sample : musicDevice.Pull(8192, 1000000)) ASSERT_FLOAT_EQ(sample, 0.25f);
    for (float sample : effectsDevice.Pull(1024, 1000000)) ASSERT_FLOAT_EQ(sample, 0.5f);
    EXPECT_EQ(music.blocks.size(), 128u);
    EXPECT_EQ(music.blocks.back().dueUs, 1000000u) << "the long buffer's blocks keep their times";
    EXPECT_EQ(effect.blocks.size(), 16u);

    // The effect ends: its device closes after the silence, the music's
    // plays on; the next effect opens its device again.
    audio::SetSilenceBeforeClose(100000);
    effect.busy = false;
    effectsDevice.Pull(1024, 2000000);
    effectsDevice.Pull(1024, 2200000);
    ASSERT_TRUE(ClosesSoon(effectsDevice));
    musicDevice.Pull(8192, 2200000);
    EXPECT_TRUE(musicDevice.IsOpen());
    EXPECT_FALSE(musicDevice.IsPaused());
    effect.busy = true;
    audio::WakeStream(audio::Sounds::Effects);
    EXPECT_TRUE(effectsDevice.IsOpen());
    audio::DetachSource(audio::Sounds::Music, &music);
    audio::DetachSource(audio::Sounds::Effects, &effect);
}

TEST(TimedMidiQueue, HandsOverWhatWasDueInTheOrderSent) {
    platform::TimedMidiQueue queue;
    queue.Push(0x11, 100);
    queue.Push(0x22, 200);
    queue.Push(platform::TimedMidiQueue::kReset, 200);
    queue.Push(0x33, 300);
    std::vector<DWORD> taken;
    auto take = [&](DWORD m) { taken.push_back(m); };
    queue.TakeDue(99, take);
    EXPECT_TRUE(taken.empty());
    queue.TakeDue(250, take);
    EXPECT_EQ(taken, (std::vector<DWORD>{0x11, 0x22, platform::TimedMidiQueue::kReset}));
    queue.Clear();
    queue.TakeDue(1000, take);
    EXPECT_EQ(taken.size(), 3u);

    for (size_t i = 0; i < platform::TimedMidiQueue::kCapacity; ++i) ASSERT_TRUE(queue.Push(0x44, 1));
    EXPECT_FALSE(queue.Push(0x55, 1)) << "full: the audio thread has stalled";
}

}  // namespace
