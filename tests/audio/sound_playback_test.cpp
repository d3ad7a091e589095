// Sound effects below the program: reading WAVE images, PlaySound's calls,
// and the effect voice resampling a clip into the stream.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/resources.h"
#include "platform/sound/backends/headless/recorded_sounds.h"
#include "platform/sound/effect_voice.h"
#include "platform/sound/sound.h"
#include "resources/resource_pack.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::sound::WaveClip;

// Writes a chunk header: four characters of the tag without its terminator, then the value with
// its low byte first. A tag must have four characters, hence the space in "fmt ".
void Put(Bytes& bytes, const char* tag, uint32_t value) {
    bytes.insert(bytes.end(), tag, tag + 4);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A WAVE image of `samples` bytes of data in the given format.
Bytes Wave(uint16_t format, uint16_t channels, uint16_t bits, uint32_t rate, const Bytes& samples) {
    Bytes bytes;
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, plus the samples.
    Put(bytes, "RIFF", static_cast<uint32_t>(36 + samples.size()));
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E'});
    Put(bytes, "fmt ", 16);
    // The bytes of one frame over all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at 44100
    // Hz a byte rate of 176400.
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t byteRate = rate * align;
    const uint16_t fields[] = {format, channels};
    for (uint16_t f : fields) bytes.insert(bytes.end(), {static_cast<uint8_t>(f), static_cast<uint8_t>(f >> 8)});
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(rate >> (8 * i)));
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(byteRate >> (8 * i)));
    // Both fields are 16 bits wide. The high bytes can be written as 0 because the values used
    // here stay below 256.
    bytes.insert(bytes.end(), {static_cast<uint8_t>(align), 0, static_cast<uint8_t>(bits), 0});
    // This header ends at offset 44 (12 + 24 + 8), where the samples begin. Other tests count on
    // that offset.
    Put(bytes, "data", static_cast<uint32_t>(samples.size()));
    bytes.insert(bytes.end(), samples.begin(), samples.end());
    return bytes;
}

TEST(WaveClipReading, ReadsPcmAndRefusesTheRest) {
    struct Case {
        const char* what;
        Bytes image;
        bool read;
        size_t frames;
    };
    Bytes longData = Wave(1, 1, 16, 22050, Bytes(8));
    // Offset 40 is the low byte of the data size, which goes from 8 to 200 while the RIFF size
    // stays at 44. The reader is given a pointer and no length, so the image's own sizes have to
    // show the mismatch.
    longData[40] = 200;  // the data chunk claims more than the image holds
    // Frames are data bytes divided by bytes per frame: 10 / 1, 10 / 2 and 12 / 4 for the three
    // that are read.
    const Case cases[] = {
        {"8-bit mono", Wave(1, 1, 8, 22050, Bytes(10, 128)), true, 10},
        {"16-bit mono", Wave(1, 1, 16, 22050, Bytes(10)), true, 5},
        {"16-bit stereo", Wave(1, 2, 16, 44100, Bytes(12)), true, 3},
        {"not PCM", Wave(3, 1, 32, 22050, Bytes(8)), false, 0},
        {"24-bit", Wave(1, 1, 24, 22050, Bytes(9)), false, 0},
        {"data past the end", longData, false, 0},
        {"not RIFF", Bytes(64, 'x'), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaveClip clip;
        EXPECT_EQ(platform::sound::ReadWaveClip(c.image.data(), clip), c.read);
        // Checked for refused images as well: a clip that was not read still has no frames.
        EXPECT_EQ(clip.frames, c.frames);
    }
}

TEST(WaveClipReading, EveryBuiltInSoundIsA22050HzMonoClip) {
    // Has to come before the lookups, which search the installed module resources.
    platform::InstallModuleResources(ProgramResources());
    for (int id = 1; id <= 38; ++id) {
        SCOPED_TRACE(id);
        HGLOBAL image = LoadResource(nullptr, FindResourceA(nullptr, MAKEINTRESOURCEA(id), "WAVE"));
        WaveClip clip;
        ASSERT_TRUE(platform::sound::ReadWaveClip(static_cast<const uint8_t*>(LockResource(image)), clip));
        EXPECT_EQ(clip.rate, 22050);
        EXPECT_EQ(clip.channels, 1);
        // The condition binds before the choice: ids 1 to 4 and 35 to 38 have 16 bits, and 5 to 34
        // have 8.
        EXPECT_EQ(clip.bitsPerSample, id <= 4 || id >= 35 ? 16 : 8);
    }
}

TEST(PlaySound, StartsStopsAndRefusesThroughTheInstalledOutput) {
    platform::headless::InstallBackends();
    auto& recorded = platform::headless::TheRecordedSounds();
    recorded.Clear();
    const Bytes good = Wave(1, 1, 16, 22050, Bytes(100));
    const Bytes bad = Wave(3, 1, 32, 22050, Bytes(8));
    // With SND_MEMORY the first argument is the address of a WAVE image instead of a name, hence
    // the cast.
    auto image = [](const Bytes& b) { return reinterpret_cast<LPCSTR>(b.data()); };
    EXPECT_TRUE(PlaySoundA(image(good), nullptr, SND_ASYNC | SND_MEMORY | SND_LOOP));
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
    EXPECT_FALSE(PlaySoundA(image(bad), nullptr, SND_ASYNC | SND_MEMORY));
    EXPECT_FALSE(PlaySoundA(image(good), nullptr, SND_MEMORY)) << "only asynchronous playback";
    const auto events = recorded.Events();
    // One event for each call, the two refused ones included.
    ASSERT_EQ(events.size(), 4u);
    // The output receives a pointer into the caller's image, 44 bytes in, and not a copy, so the
    // image has to outlive the playback.
    EXPECT_EQ(events[0].samples, good.data() + 44);
    EXPECT_TRUE(events[0].looped);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(events[i].samples, nullptr) << "a refused sound still ends the one playing";
}

// Mixed frames of the voice, left channel.
std::vector<float> Render(platform::sound::EffectVoice& voice, int frames) {
    std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
    // Mixes in blocks of up to 64 frames, and the voice keeps its place in the clip between them.
    // The buffer holds two floats a frame, so the offset is doubled; the minimum shortens a last
    // block that is not full.
    for (int done = 0; done < frames; done += 64) voice.Mix(mix.data() + done * 2, std::min(64, frames - done), 0);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(mix[i * 2]);
    return left;
}

TEST(EffectVoice, ResamplesTheClipOnceOrInALoop) {
    // 22,050 frames: one second, a rising ramp of 8-bit samples.
    Bytes samples(22050);
    // The ramp runs from 130 to 229. It stays above 128, the silent middle of 8-bit samples, so
    // that a frame of the clip is not mistaken for silence when nonzero frames are counted below.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(130 + (i * 100) / samples.size());
    const Bytes image = Wave(1, 1, 8, 22050, samples);
    WaveClip clip;
    ASSERT_TRUE(platform::sound::ReadWaveClip(image.data(), clip));

    platform::sound::EffectVoice voice;
    voice.SetStreamRate(48000);
    voice.Start(clip, false);
    // Renders 640 frames beyond the second that the clip lasts, so that its end falls inside the
    // result.
    const auto once = Render(voice, 48000 + 640);
    int sounding = 0;
    for (float v : once) sounding += v != 0.0f;
    EXPECT_NEAR(sounding, 48000, 64) << "one second at the stream's rate";
    // At 22050 / 48000 clip frames per output frame, output 1000 falls near clip frame 459, with
    // sample 132, and output 40000 near 18375, with sample 213.
    EXPECT_LT(once[1000], once[40000]) << "the ramp rises";
    // A clip played once ends by itself, without a call to Stop, and the same voice can then be
    // started again.
    EXPECT_FALSE(voice.IsPlaying());

    voice.Start(clip, true);
    const auto looped = Render(voice, 3 * 48000);
    // Two full passes take 96000 output frames, so frame 10 of the third pass must match frame 10
    // of the first.
    EXPECT_NEAR(looped[48000 * 2 + 10], looped[10], 0.01f) << "the loop starts over";
    EXPECT_TRUE(voice.IsPlaying());
    voice.Stop();
    for (float v : Render(voice, 640)) ASSERT_EQ(v, 0.0f);
}

}  // namespace
