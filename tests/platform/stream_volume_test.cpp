// The effects volume on the mixed stream: a sound effect played into the
// headless stream comes out scaled by the gain, and at 0 not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/backends/headless/headless_audio_output.h"
#include "platform/audio/stream_volume.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/sound/effect_voice.h"

namespace {

using platform::audio::Sounds;
using platform::headless::HeadlessAudio;
namespace audio = platform::audio;

constexpr Sounds kStream = Sounds::Effects;
platform::headless::HeadlessAudioOutput& Device() { return HeadlessAudio(kStream); }

// A 16-bit mono clip at the stream's rate holding one level throughout.
std::vector<uint8_t> LevelSamples(int16_t level, size_t frames) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames; ++i) {
        bytes.push_back(static_cast<uint8_t>(level & 0xFF));
        bytes.push_back(static_cast<uint8_t>((level >> 8) & 0xFF));
    }
    return bytes;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest;
}

class StreamVolume : public ::testing::Test {
protected:
    void SetUp() override {
        Device().RefuseOpen(false);
        platform::headless::InstallBackends();
        ASSERT_EQ(audio::OpenStream(kStream).rate, 48000);
    }
    void TearDown() override {
        audio::SetVolume(Sounds::Effects, 1.0f);
        audio::SetVolume(Sounds::Music, 1.0f);
    }
};

TEST_F(StreamVolume, TheEffectsGainScalesTheEffectInTheMix) {
    const std::vector<uint8_t> samples = LevelSamples(16384, 4800);  // half of full scale
    platform::sound::WaveClip clip{samples.data(), 4800, 1, 16, 48000};
    platform::sound::EffectVoice voice;
    voice.SetStreamRate(48000);
    ASSERT_TRUE(audio::AttachSource(kStream, &voice));

    // At full volume the effect plays at 0.8 of its level, under the music.
    struct Case {
        float gain;
        float loudest;
    };
    for (const Case& c : {Case{1.0f, 0.4f}, Case{0.25f, 0.1f}, Case{0.0f, 0.0f}}) {
        audio::SetVolume(Sounds::Effects, c.gain);
        voice.Start(clip, false);
        const std::vector<float> out = Device().Pull(512, 1000000);
        EXPECT_NEAR(Loudest(out), c.loudest, 1e-4) << "gain " << c.gain;
        if (c.gain == 0.0f) {
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; })) << "silence";
        }
    }
    audio::SetVolume(Sounds::Music, 0.0f);
    audio::SetVolume(Sounds::Effects, 1.0f);
    voice.Start(clip, false);
    EXPECT_NEAR(Loudest(Device().Pull(512, 2000000)), 0.4f, 1e-4) << "the music's gain leaves effects alone";
    audio::DetachSource(kStream, &voice);
}

TEST_F(StreamVolume, GainsStayBetweenSilenceAndFull) {
    audio::SetVolume(Sounds::Music, -3.0f);
    EXPECT_EQ(audio::Volume(Sounds::Music), 0.0f);
    audio::SetVolume(Sounds::Music, 7.0f);
    EXPECT_EQ(audio::Volume(Sounds::Music), 1.0f);
}

}  // namespace
