// The 38 sound effects as the program finds them in its resources: mono PCM of the sample size and
// length each role needs, never clipped or off centre, the one-shots starting and ending in silence,
// the two loops soft and seamless, and 34 fill starts that all sound different.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/resource_pack.h"

namespace {

// Reads waves 1 to 38 from the module's resources and checks them first as files, then as sound.
// The fixture keeps the raw bytes by id, and SamplesOf decodes them at the fixed offsets of a
// plain 44-byte header, a layout that the first test verifies. The two loop ids named here are
// left out of the silence test and have a seam test of their own. Ids 1 to 34 are also compared
// with each other in pairs.
constexpr int kFillLoop = 35;
constexpr int kClearLoop = 36;

// A range of ids, both ends included, that share a format. The data limits are in bytes, not
// samples: 19712 bytes at 16 bits are 9856 samples, about 0.45 seconds.
struct Expected {
    int firstId;
    int lastId;
    int bits;
    uint32_t shortestData;
    uint32_t longestData;
};
// The ranges must cover 1 to 38 without a gap, because ExpectedFor dereferences what it finds
// without checking for the end.
constexpr Expected kExpected[] = {
    {1, 4, 16, 19712, 20024}, {5, 34, 8, 9197, 10332}, {35, 35, 16, 2190, 2190},
    {36, 36, 16, 2144, 2144}, {37, 37, 16, 18040, 18040}, {38, 38, 16, 4614, 4614},
};

const Expected& ExpectedFor(int id) {
    return *std::find_if(std::begin(kExpected), std::end(kExpected),
                         [&](const Expected& e) { return id >= e.firstId && id <= e.lastId; });
}

// Puts together a little-endian number of up to four bytes: 0x22 0x56 0x00 0x00 gives 0x5622,
// which is 22050. The caller makes sure that the bytes exist.
uint32_t Read(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

std::string Tag(const std::vector<uint8_t>& bytes, size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); }

// The resource's bytes, copied out of the pack.
std::vector<uint8_t> WaveBytes(int id) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), "WAVE");
    // A missing wave becomes an empty vector, so the test that uses it reports the id.
    if (resource == nullptr) return {};
    const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(module, resource)));
    return bytes ? std::vector<uint8_t>(bytes, bytes + SizeofResource(module, resource)) : std::vector<uint8_t>{};
}

// Samples from -1 to 1, as the format test expects them to lie; none for a wave too short for that.
std::vector<double> Samples(const std::vector<uint8_t>& wave) {
    constexpr size_t kDataAt = 44;
    if (wave.size() < kDataAt) return {};
    const int bits = static_cast<int>(Read(wave, 34, 2));
    // The size in the header is cut to the bytes really there, so a wrong header can't lead the
    // loops past the end.
    const uint32_t dataSize = std::min<uint32_t>(Read(wave, 40, 4), static_cast<uint32_t>(wave.size() - kDataAt));
    std::vector<double> samples;
    if (bits == 8) {
        // 8-bit samples are unsigned with silence at 128: byte 0 becomes -1 and byte 255 about
        // 0.99.
        for (uint32_t i = 0; i < dataSize; ++i) samples.push_back((wave[kDataAt + i] - 128) / 128.0);
    } else {
        for (uint32_t i = 0; i + 1 < dataSize; i += 2) {
            // The cast brings back the sign: 0x8000 becomes -32768 and so -1. The loop's condition
            // drops an odd last byte.
            samples.push_back(static_cast<int16_t>(Read(wave, kDataAt + i, 2)) / 32768.0);
        }
    }
    return samples;
}

double Peak(const std::vector<double>& samples) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Divides by the number of samples, so the caller must rule out an empty clip first.
double Mean(const std::vector<double>& samples) {
    double sum = 0;
    for (double s : samples) sum += s;
    return sum / samples.size();
}

class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
        for (int id = 1; id <= 38; ++id) m_waves[id] = WaveBytes(id);
    }

    std::vector<double> SamplesOf(int id) const { return Samples(m_waves[id]); }

    // One slot more than there are waves, so that the id is the index; slot 0 stays empty.
    std::vector<uint8_t> m_waves[39];
};

TEST_F(Sounds, EveryClipIsMonoPcmAt22050WithItsSampleSizeAndLength) {
    for (int id = 1; id <= 38; ++id) {
        SCOPED_TRACE(id);
        const std::vector<uint8_t>& wave = m_waves[id];
        const Expected& expected = ExpectedFor(id);
        ASSERT_GE(wave.size(), 44u);
        EXPECT_EQ(Tag(wave, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes.
        EXPECT_EQ(Read(wave, 4, 4), wave.size() - 8);
        EXPECT_EQ(Tag(wave, 8), "WAVE");
        EXPECT_EQ(Tag(wave, 12), "fmt ");
        EXPECT_EQ(Read(wave, 16, 4), 16u);
        EXPECT_EQ(Read(wave, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Read(wave, 22, 2), 1u) << "one channel";
        EXPECT_EQ(Read(wave, 24, 4), 22050u);
        EXPECT_EQ(Read(wave, 28, 4), 22050u * expected.bits / 8) << "bytes a second";
        EXPECT_EQ(Read(wave, 32, 2), static_cast<uint32_t>(expected.bits / 8)) << "bytes a sample";
        EXPECT_EQ(Read(wave, 34, 2), static_cast<uint32_t>(expected.bits));
        ASSERT_EQ(Tag(wave, 36), "data");
        const uint32_t dataSize = Read(wave, 40, 4);
        EXPECT_GE(dataSize, expected.shortestData);
        EXPECT_LE(dataSize, expected.longestData);
        // RIFF chunks are padded to an even length: 9197 bytes of data make a file of 44 + 9197 +
        // 1 = 9242.
        EXPECT_EQ(wave.size(), 44 + dataSize + dataSize % 2) << "the data chunk ends the file, with its pad byte";
    }
}

TEST_F(Sounds, NoneIsSilentClippedOrOffCentre) {
    for (int id = 1; id <= 38; ++id) {
        SCOPED_TRACE(id);
        const std::vector<double> samples = SamplesOf(id);
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(Peak(samples), 0.1) << "loud enough to hear";
        EXPECT_LT(Peak(samples), 0.89) << "under -1 dBFS";
        // The limit is less than one step of an 8-bit sample, which is 1/128 or about 0.008.
        EXPECT_LT(std::abs(Mean(samples)), 0.005) << "no offset from the middle";
    }
}

TEST_F(Sounds, OneShotsStartAndEndInSilence) {
    for (int id = 1; id <= 38; ++id) {
        if (id == kFillLoop || id == kClearLoop) continue;
        SCOPED_TRACE(id);
        const std::vector<double> samples = SamplesOf(id);
        // Leaves room for two separate spans of 22 samples, each about a millisecond at 22050 Hz.
        ASSERT_GT(samples.size(), 44u);
        const std::vector<double> firstMillisecond(samples.begin(), samples.begin() + 22);
        const std::vector<double> lastMillisecond(samples.end() - 22, samples.end());
        EXPECT_LT(std::abs(samples.front()), 0.01);
        EXPECT_LT(Peak(firstMillisecond), 0.3 * Peak(samples)) << "a soft attack, not a click";
        // In an 8-bit clip this allows one step away from 128, but not two.
        EXPECT_LT(Peak(lastMillisecond), 0.01) << "faded out, not cut off";
    }
}

TEST_F(Sounds, TheLoopsAreSoftAndJoinWithoutAClick) {
    // How sharply the wave bends at sample i, the loop wrapping round from the end to the start.
    const auto bend = [](const std::vector<double>& s, size_t i) {
        const size_t n = s.size();
        // The second difference: 0 on a straight slope, 0.8 for the samples 0.1, 0.5, 0.1. Adding
        // n before taking 1 away keeps the unsigned index from wrapping below zero at i = 0.
        return std::abs(s[(i + 1) % n] - 2 * s[i] + s[(i + n - 1) % n]);
    };
    for (int id : {kFillLoop, kClearLoop}) {
        SCOPED_TRACE(id);
        const std::vector<double> samples = SamplesOf(id);
        ASSERT_GT(samples.size(), 4u);
        double sharpestInside = 0;
        // These samples have both neighbours inside the clip; only the first and the last reach
        // across the seam, and they are measured against this maximum.
        for (size_t i = 1; i + 1 < samples.size(); ++i) sharpestInside = std::max(sharpestInside, bend(samples, i));
        EXPECT_LE(std::max(bend(samples, 0), bend(samples, samples.size() - 1)), sharpestInside)
            << "the wave runs on across the seam as smoothly as anywhere inside";
        EXPECT_LE(Peak(samples), 0.5) << "it plays under the animation for seconds";
    }
}

TEST_F(Sounds, TheThirtyFourFillStartsAllSoundDifferent) {
    std::vector<std::vector<double>> starts;
    for (int id = 1; id <= 34; ++id) starts.push_back(SamplesOf(id));
    for (size_t a = 0; a < starts.size(); ++a) {
        for (size_t b = a + 1; b < starts.size(); ++b) {
            // Two clips that line up sample for sample over their common length sound alike.
            const size_t length = std::min(starts[a].size(), starts[b].size());
            double ab = 0, aa = 0, bb = 0;
            for (size_t i = 0; i < length; ++i) {
                ab += starts[a][i] * starts[b][i];
                aa += starts[a][i] * starts[a][i];
                bb += starts[b][i] * starts[b][i];
            }
            // Normalised correlation: loudness cancels out, so a quieter copy still scores 1, and
            // abs catches an inverted one. A silent or empty clip gives 0/0, a NaN, which fails
            // the comparison too.
            EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.9) << "fill starts " << a + 1 << " and " << b + 1;
        }
    }
}

}  // namespace
