// How close to their time the music's events come out on the real machine:
// at the send, the shipped song on the real timer thread against the period
// each event belongs to; at the synthesizer's output, clicks rendered by
// FluidSynth into an audio device that takes a 512-frame buffer on time,
// against their even spacing. Each runs once, in real time, and reports the
// error's p50, p99 and maximum in microseconds, and the CPU of the whole
// process, the timer and audio threads counted. And what the synthesizer's
// rendering of the song costs, offline.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio/midi_sequencer.h"
#include "platform/audio/audio_output.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/kernel/backends/posix/steady_clock.h"
#include "platform/midi/backends/sdl/fluid_synth_device.h"
#include "platform/midi/backends/sdl/real_midi_devices.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/backends/posix/timer_thread.h"
#include "platform/mmtimer/timer_driver.h"
#include "resources/music/smf_bytes.h"
#include "tools/bench/stamping_midi_device.h"

namespace {

constexpr uint32_t kSendSeconds = 20;
constexpr int kClicks = 100;
constexpr uint32_t kClickSpacingMs = 97;  // not a multiple of the buffer's time

int64_t VirtualUs() { return static_cast<int64_t>(platform::headless::TheVirtualClock().NowMs()) * 1000; }

void Report(benchmark::State& state, std::vector<int64_t> errorsUs) {
    std::sort(errorsUs.begin(), errorsUs.end());
    auto at = [&](double q) { return static_cast<double>(errorsUs[static_cast<size_t>(q * (errorsUs.size() - 1))]); };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = static_cast<double>(errorsUs.back());
    state.counters["events"] = static_cast<double>(errorsUs.size());
}

// The messages of the song's first `ms` milliseconds, each stamped with the
// start of the period that sends it, from a run on the virtual clock.
std::vector<StampedMessage> IdealSends(const std::string& path, uint32_t ms) {
    platform::headless::InstallBackends();
    platform::ResetTimers();
    StampingMidiDevices devices(VirtualUs);
    platform::InstallMidiDevices(&devices);
    MidiSequencer sequencer;
    sequencer.OpenDevice(nullptr);
    devices.device->Take();
    const int64_t start = VirtualUs();
    sequencer.LoadMidiFile(path.c_str());
    platform::headless::RunTimersFor(ms);
    sequencer.CloseDevice();
    platform::InstallMidiDevices(nullptr);
    std::vector<StampedMessage> sends = devices.device->Take();
    for (StampedMessage& s : sends) s.atUs -= start;
    return sends;
}

void InstallRealTimer() {
    platform::InstallClock(&platform::posix::SteadyClock());
    platform::InstallTimerDriver(&platform::posix::TimerThread());
    platform::ResetTimers();
}

void MusicSendTiming(benchmark::State& state) {
    const std::string path = std::string(TW_DATA_DIR) + "/tintwell17.mid";
    const std::vector<StampedMessage> ideal = IdealSends(path, kSendSeconds * 1000 - 500);
    InstallRealTimer();
    StampingMidiDevices devices;
    platform::InstallMidiDevices(&devices);
    std::vector<StampedMessage> sent;
    for (auto _ : state) {
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        devices.device->Take();
        sequencer.LoadMidiFile(path.c_str());
        std::this_thread::sleep_for(std::chrono::seconds(kSendSeconds));
        sequencer.CloseDevice();
        sent = devices.device->Take();
    }
    platform::InstallMidiDevices(nullptr);
    platform::headless::InstallBackends();
    if (sent.size() < ideal.size() || ideal.empty()) {
        state.SkipWithError("the real run sent fewer messages than the song holds");
        return;
    }
    // A period never runs before its deadline, so the earliest send against
    // its ideal time marks the timer's start.
    std::vector<int64_t> offsets;
    for (size_t i = 0; i < ideal.size(); ++i) {
        if (sent[i].message != ideal[i].message) {
            state.SkipWithError("the real run sent other messages");
            return;
        }
        offsets.push_back(sent[i].atUs - ideal[i].atUs);
    }
    const int64_t start = *std::min_element(offsets.begin(), offsets.end());
    for (int64_t& offset : offsets) offset -= start;
    Report(state, offsets);
}

// An audio device that takes a 512-frame buffer at 48 kHz exactly on time,
// as a sound card does, and keeps what it is given.
class PunctualAudioDevice final : public platform::audio::AudioOutput {
public:
    static constexpr int kRate = 48000;
    static constexpr int kFrames = 512;

    platform::audio::StreamFormat Open(int) override {
        m_running = true;
        m_thread = std::thread([this] { Run(); });
        return {kRate, kFrames};
    }
    void SetPaused(bool) override {}
    void Close() override {
        m_running = false;
        if (m_thread.joinable()) m_thread.join();
    }

    std::vector<float> samples;
    std::vector<int64_t> bufferUs;  // when each buffer was asked for

private:
    void Run() {
        const auto start = std::chrono::steady_clock::now();
        std::vector<float> buffer(kFrames * platform::audio::kChannels);
        for (int64_t k = 0; m_running; ++k) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(k * kFrames * 1000000 / kRate));
            const int64_t now = MonotonicUs();
            platform::audio::RenderStream(platform::audio::Sounds::Music, buffer.data(), kFrames, static_cast<uint64_t>(now));
            samples.insert(samples.end(), buffer.begin(), buffer.end());
            bufferUs.push_back(now);
        }
    }

    std::atomic<bool> m_running{false};
    std::thread m_thread;
};

// Where each click begins in the output: a frame above a tenth of the
// loudest after 30 ms below it.
std::vector<size_t> Onsets(const std::vector<float>& samples) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    const size_t quietFrames = PunctualAudioDevice::kRate * 30 / 1000;
    std::vector<size_t> onsets;
    size_t quiet = quietFrames;
    for (size_t frame = 0; frame * 2 + 1 < samples.size(); ++frame) {
        const float level = std::max(std::abs(samples[frame * 2]), std::abs(samples[frame * 2 + 1]));
        if (level > loudest / 10) {
            if (quiet >= quietFrames) onsets.push_back(frame);
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return onsets;
}

void MusicOutputTiming(benchmark::State& state) {
    // Short side-stick clicks on channel 10, one tick a period.
    smf::Bytes clicks;
    for (int i = 0; i < kClicks; ++i) {
        smf::AppendVariableLength(clicks, i == 0 ? 0 : kClickSpacingMs - 20);
        smf::Append(clicks, {0x99, 37, 110, 20, 37, 0});
    }
    smf::AppendVariableLength(clicks, 5000);  // ends after the run: no loop
    smf::Append(clicks, {0xFF, 0x2F, 0x00});
    char folder[] = "/tmp/tw-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const std::string path = std::string(folder) + "/clicks.mid";
    smf::WriteFile(path, smf::File(0, 500, {clicks}));

    InstallRealTimer();
    PunctualAudioDevice device;
    platform::audio::InstallAudioOutput(platform::audio::Sounds::Music, &device);
    platform::InstallMidiDevices(&platform::sdl::RealMidiDevices());
    bool opened = false;
    for (auto _ : state) {
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        opened = sequencer.HasDevice();
        sequencer.LoadMidiFile(path.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(kClicks * kClickSpacingMs + 500));
        sequencer.CloseDevice();
    }
    platform::audio::InstallAudioOutput(platform::audio::Sounds::Music, nullptr);
    platform::InstallMidiDevices(nullptr);
    platform::headless::InstallBackends();
    unlink(path.c_str());
    rmdir(folder);
    if (!opened) {
        state.SkipWithError("the synthesizer did not open (no soundfont?)");
        return;
    }
    const std::vector<size_t> onsets = Onsets(device.samples);
    if (onsets.size() != kClicks) {
        state.SkipWithError("not every click was heard");
        return;
    }
    // The output time of a frame: when its buffer was asked for, plus its
    // place in the buffer. Against the first click's, each click should come
    // a whole number of spacings later.
    auto outputUs = [&](size_t frame) {
        const size_t buffer = frame / PunctualAudioDevice::kFrames;
        return device.bufferUs[buffer] +
               static_cast<int64_t>(frame % PunctualAudioDevice::kFrames) * 1000000 / PunctualAudioDevice::kRate;
    };
    std::vector<int64_t> errors;
    for (int i = 0; i < kClicks; ++i)
        errors.push_back(outputUs(onsets[i]) - outputUs(onsets[0]) - int64_t{i} * kClickSpacingMs * 1000);
    std::vector<int64_t> sorted = errors;
    std::sort(sorted.begin(), sorted.end());
    const int64_t median = sorted[sorted.size() / 2];
    for (int64_t& e : errors) e = std::abs(e - median);
    Report(state, errors);
}

// A device that takes buffers only when the benchmark renders them.
class OfflineAudioDevice final : public platform::audio::AudioOutput {
public:
    platform::audio::StreamFormat Open(int) override { return {48000, platform::audio::kMusicBuffer}; }
    void SetPaused(bool) override {}
    void Close() override {}
};

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The song's first 20 s on the built-in synthesizer, as fast as it renders:
// each message sent when the audio rendered so far reaches its time (so it
// sounds within a buffer of it), in device buffers of state.range(0)
// frames. cpu_percent is the rendering's CPU per second of music, in
// percent of a core: what the audio thread spends while the music plays.
void MusicRenderCost(benchmark::State& state) {
    const std::string path = std::string(TW_DATA_DIR) + "/tintwell17.mid";
    const std::vector<StampedMessage> song = IdealSends(path, kSendSeconds * 1000);
    OfflineAudioDevice device;
    platform::audio::InstallAudioOutput(platform::audio::Sounds::Music, &device);
    const auto synthesizer = platform::sdl::MakeFluidSynthDevice();
    if (synthesizer->Open() != MMSYSERR_NOERROR) {
        state.SkipWithError("the synthesizer did not open (no soundfont?)");
        return;
    }
    const int frames = static_cast<int>(state.range(0));
    const int64_t bufferUs = int64_t{frames} * 1000000 / 48000;
    std::vector<float> buffer(static_cast<size_t>(frames) * platform::audio::kChannels);
    double cpu = 0;
    int64_t renderedUs = 0;
    for (auto _ : state) {
        synthesizer->Reset();
        size_t next = 0;
        renderedUs = 0;
        const double start = ThreadCpuSeconds();
        while (renderedUs < int64_t{kSendSeconds} * 1000000) {
            for (; next < song.size() && song[next].atUs <= renderedUs + bufferUs; ++next)
                synthesizer->Send(song[next].message);
            platform::audio::RenderStream(platform::audio::Sounds::Music, buffer.data(), frames, static_cast<uint64_t>(MonotonicUs()));
            renderedUs += bufferUs;
        }
        cpu += ThreadCpuSeconds() - start;
    }
    synthesizer->Close();
    platform::audio::InstallAudioOutput(platform::audio::Sounds::Music, nullptr);
    platform::headless::InstallBackends();
    state.counters["cpu_percent"] =
        100 * cpu / static_cast<double>(state.iterations()) / (static_cast<double>(renderedUs) * 1e-6);
}

}  // namespace

BENCHMARK(MusicRenderCost)->Arg(platform::audio::kMusicBuffer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MusicSendTiming)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(MusicOutputTiming)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();
