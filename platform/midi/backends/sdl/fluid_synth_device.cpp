// The built-in synthesizer: messages are stamped as they are sent and
// applied by the audio thread between blocks of 64 frames, at the block that
// matches their time, then FluidSynth renders the block. It renders 85 ms
// of music at a time, ahead of the device's buffers: one cold start of the
// synthesizer every eighth buffer instead of every buffer, the music a
// constant 85 ms later, the effects as prompt as ever.
#include "platform/midi/backends/sdl/fluid_synth_device.h"

#include <fluidsynth.h>
#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <chrono>
#include <mutex>
#include <string>

#include "platform/audio/audio_stream.h"
#include "platform/audio/stream_volume.h"
#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"
#include "platform/midi/midi.h"
#include "platform/midi/timed_midi_queue.h"

namespace platform::sdl {

namespace {

constexpr char kProductName[] = "FluidSynth GM Synthesizer";
constexpr double kGain = 0.8;
constexpr int kPolyphony = 96;
constexpr int kChannels = 16;
// Below this (-120 dB) a block counts as silence: the reverb's tail is over.
constexpr float kSilence = 1e-6f;
constexpr int kAheadFrames = 4096;
// Debian's alternatives for the default General MIDI soundfont.
constexpr const char* kDebianSoundFonts[] = {"/usr/share/sounds/sf3/default-GM.sf3",
                                             "/usr/share/sounds/sf2/default-GM.sf2"};

uint64_t MonotonicNowUs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// FluidSynth's own default soundfont first, then Debian's alternatives.
std::string FindSoundFont(fluid_settings_t* settings) {
    std::string tried;
    char* preferred = nullptr;
    if (fluid_settings_getstr_default(settings, "synth.default-soundfont", &preferred) == FLUID_OK && preferred) {
        if (access(preferred, R_OK) == 0 && fluid_is_soundfont(preferred)) return preferred;
        tried = preferred;
    }
    for (const char* path : kDebianSoundFonts) {
        if (access(path, R_OK) == 0 && fluid_is_soundfont(path)) return path;
        tried += (tried.empty() ? "" : ", ") + std::string(path);
    }
    TellGrownUpOnce("soundfont", TranslatedWith("music: no soundfont found (tried %s): no music", {tried}));
    return {};
}

class FluidSynthDevice final : public MidiOutputDevice, public audio::AudioSource {
public:
    ~FluidSynthDevice() override {
        if (m_attached) audio::DetachSource(audio::Sounds::Music, this);
        FreeSynth();
    }

    std::string Name() override { return kProductName; }
    WORD Technology() override { return MOD_SWSYNTH; }

    MMRESULT Open() override {
        const audio::StreamFormat format = audio::OpenStream(audio::Sounds::Music);
        if (format.rate == 0) return MMSYSERR_NODRIVER;
        if (!m_synth || m_rate != format.rate) {
            FreeSynth();
            if (!MakeSynth(format.rate)) return MMSYSERR_NODRIVER;
        }
        m_queue.Clear();
        m_aheadFirst = m_aheadCount = 0;
        if (!audio::AttachSource(audio::Sounds::Music, this)) return MMSYSERR_NODRIVER;
        m_attached = true;
        return MMSYSERR_NOERROR;
    }

    void Send(DWORD message) override {
        m_queue.Push(message & 0xFFFFFF, MonotonicNowUs());
        audio::WakeStream(audio::Sounds::Music);
    }
    void Reset() override {
        m_queue.Push(TimedMidiQueue::kReset, MonotonicNowUs());
        audio::WakeStream(audio::Sounds::Music);
    }

    void Close() override {
        audio::DetachSource(audio::Sounds::Music, this);
        m_attached = false;
        m_queue.Clear();
        // Nothing of this run may sound when the device opens again.
        fluid_synth_system_reset(m_synth);
    }

    void Mix(float* mix, int frames, uint64_t dueUs) override { MixBuffer(mix, frames, &dueUs); }

    // The buffer's last block is due now: when the music rendered ahead runs
    // short, the next 85 ms are rendered, those that came due up to now.
    void MixBuffer(float* mix, int frames, const uint64_t* blockDueUs) override {
        const uint64_t nowUs = blockDueUs[(frames - 1) / audio::kBlockFrames];
        const float volume = audio::Volume(audio::Sounds::Music);
        for (int done = 0; done < frames;) {
            if (m_aheadCount == 0 && !RenderAhead(nowUs)) return;
            const int take = std::min(frames - done, m_aheadCount);
            const float* from = m_ahead.data() + static_cast<size_t>(m_aheadFirst) * audio::kChannels;
            float* to = mix + static_cast<size_t>(done) * audio::kChannels;
            for (int i = 0; i < take * audio::kChannels; ++i) to[i] += volume * from[i];
            m_aheadFirst += take;
            m_aheadCount -= take;
            done += take;
        }
    }

    // Under the stream's lock, as Mix is.
    bool Busy() override { return !m_silent || m_aheadCount > 0 || !m_queue.Empty(); }

private:
    bool MakeSynth(int rate) {
        // Its warnings (a preset missing from a small soundfont) are not the
        // child's business; errors still go to stderr.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        m_settings = new_fluid_settings();
        if (!m_settings) return false;
        fluid_settings_setnum(m_settings, "synth.sample-rate", rate);
        fluid_settings_setnum(m_settings, "synth.gain", kGain);
        fluid_settings_setint(m_settings, "synth.polyphony", kPolyphony);
        fluid_settings_setint(m_settings, "synth.chorus.active", 0);
        // Only the audio thread plays it; Open and Close touch it detached.
        fluid_settings_setint(m_settings, "synth.threadsafe-api", 0);
        // Only the instruments a song chooses are read into memory, when it
        // chooses them (a millisecond each): a few of the soundfont's 128.
        fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
        const std::string soundFont = FindSoundFont(m_settings);
        if (soundFont.empty()) {
            FreeSynth();
            return false;
        }
        m_synth = new_fluid_synth(m_settings);
        // The soundfont loads on this thread alone: a pool of one thread a
        // core would stay idle for the whole run, and the load is no slower.
        omp_set_num_threads(1);
        if (!m_synth || fluid_synth_sfload(m_synth, soundFont.c_str(), 1) == FLUID_FAILED) {
            TellGrownUpOnce("soundfont",
                            TranslatedWith("music: the soundfont %s cannot be loaded: no music", {soundFont}));
            FreeSynth();
            return false;
        }
        m_rate = rate;
        return true;
    }

    // The 85 ms whose last block is due at nowUs, block by block, each
    // after the messages due by its end; the blocks in which no message
    // falls due go to FluidSynth in one call, which renders them the same.
    // False, with nothing kept, when all of it would be silence.
    bool RenderAhead(uint64_t nowUs) {
        const auto rate = static_cast<uint64_t>(m_rate);
        const uint64_t startUs = nowUs - std::min(nowUs, uint64_t{1000000} * kAheadFrames / rate);
        auto dueUs = [&](int end) { return startUs + uint64_t{1000000} * static_cast<uint64_t>(end) / rate; };
        bool sounded = false;
        for (int done = 0; done < kAheadFrames;) {
            bool applied = false;
            m_queue.TakeDue(dueUs(done + audio::kBlockFrames), [&](DWORD message) {
                Apply(message);
                applied = true;
            });
            int run = audio::kBlockFrames;
            const uint64_t nextSentUs = m_queue.FirstSentUs();
            while (done + run < kAheadFrames && nextSentUs > dueUs(done + run + audio::kBlockFrames))
                run += audio::kBlockFrames;
            float* out = m_ahead.data() + static_cast<size_t>(done) * audio::kChannels;
            sounded = Render(out, run, applied) || sounded;
            done += run;
        }
        m_aheadFirst = 0;
        m_aheadCount = sounded ? kAheadFrames : 0;
        return sounded;
    }

    // True when it rendered; silence otherwise.
    bool Render(float* out, int frames, bool applied) {
        // With no voice left and its last block silent the synthesizer would
        // only render silence; any message wakes it in this very block.
        if (m_silent && !applied) {
            std::fill(out, out + static_cast<size_t>(frames) * audio::kChannels, 0.0f);
            return false;
        }
        fluid_synth_write_float(m_synth, frames, out, 0, 2, out, 1, 2);
        bool audible = false;
        for (int i = 0; i < frames * audio::kChannels; ++i) audible = audible || std::fabs(out[i]) > kSilence;
        m_silent = !audible && fluid_synth_get_active_voice_count(m_synth) == 0;
        return true;
    }

    void FreeSynth() {
        if (m_synth) delete_fluid_synth(m_synth);
        if (m_settings) delete_fluid_settings(m_settings);
        m_synth = nullptr;
        m_settings = nullptr;
        m_rate = 0;
    }

    void Apply(DWORD message) {
        if (message == TimedMidiQueue::kReset) {
            for (int channel = 0; channel < kChannels; ++channel) {
                fluid_synth_cc(m_synth, channel, 121, 0);  // reset all controllers, the pedal too
                fluid_synth_all_notes_off(m_synth, channel);
            }
            return;
        }
        const int status = static_cast<int>(message & 0xFF);
        const int channel = status & 0x0F;
        const int first = static_cast<int>((message >> 8) & 0x7F);
        const int second = static_cast<int>((message >> 16) & 0x7F);
        switch (status & 0xF0) {
            case 0x80: fluid_synth_noteoff(m_synth, channel, first); break;
            case 0x90: fluid_synth_noteon(m_synth, channel, first, second); break;
            case 0xA0: fluid_synth_key_pressure(m_synth, channel, first, second); break;
            case 0xB0: fluid_synth_cc(m_synth, channel, first, second); break;
            case 0xC0: fluid_synth_program_change(m_synth, channel, first); break;
            case 0xD0: fluid_synth_channel_pressure(m_synth, channel, first); break;
            case 0xE0: fluid_synth_pitch_bend(m_synth, channel, first | (second << 7)); break;
            default: break;  // not a channel message
        }
    }

    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    int m_rate = 0;
    bool m_attached = false;
    bool m_silent = false;  // under the stream's lock
    TimedMidiQueue m_queue;
    // The music rendered ahead, under the stream's lock: m_aheadCount frames
    // from m_aheadFirst on are still to be played.
    std::array<float, kAheadFrames * audio::kChannels> m_ahead{};
    int m_aheadFirst = 0;
    int m_aheadCount = 0;
};

}  // namespace

std::shared_ptr<MidiOutputDevice> MakeFluidSynthDevice() { return std::make_shared<FluidSynthDevice>(); }

}  // namespace platform::sdl
