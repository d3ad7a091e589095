// The real audio streams, each on an SDL2 audio device of its own: 32-bit
// float stereo at 44.1 or 48 kHz, the stream's buffer size.
#include "platform/audio/backends/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <string>

#include "platform/kernel/notices.h"
#include "platform/kernel/translation.h"

namespace platform::sdl {

namespace {

uint64_t MonotonicNowUs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

class SdlAudioDevice final : public audio::AudioOutput {
public:
    explicit SdlAudioDevice(audio::Sounds stream) : m_stream(stream) {}
    ~SdlAudioDevice() override {
        Close();
        std::lock_guard lock(m_lock);
        if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_initialised = false;
    }

    audio::StreamFormat Open(int rate) override {
        std::lock_guard lock(m_lock);
        // The subsystem stays up between openings: the device opens again
        // after a silence without finding the sound server anew.
        if (!m_initialised && !InitAudio()) return NoDevice();
        m_initialised = true;
        SDL_AudioSpec want{};
        want.freq = rate != 0 ? rate : DeviceRate();
        want.format = AUDIO_F32SYS;
        want.channels = audio::kChannels;
        want.samples = static_cast<Uint16>(audio::BufferFrames(m_stream));
        want.callback = Fill;
        want.userdata = this;
        SDL_AudioSpec have{};
        // SDL converts to what the device takes. The device's own rate, when
        // it is one of the two usual ones, saves resampling; any other and
        // SDL resamples from ours. Opening again keeps the stream's rate.
        if (rate == 0) {
            m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (m_device != 0 && have.freq != 44100 && have.freq != 48000) {
                SDL_CloseAudioDevice(m_device);
                m_device = 0;
            }
        }
        if (m_device == 0) m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m_device == 0) return NoDevice();
        return audio::StreamFormat{have.freq, have.samples};
    }

    void SetPaused(bool paused) override {
        std::lock_guard lock(m_lock);
        if (m_device != 0) SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
    }

    void Close() override {
        std::lock_guard lock(m_lock);
        if (m_device == 0) return;
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }

private:
    // Where PipeWire answers, its own protocol, unless someone chose a
    // driver: SDL 2.26 picks PulseAudio's first, and through PipeWire's
    // emulation of it the server and this program each spend more on every
    // buffer. Elsewhere SDL's own order.
    static bool InitAudio() {
        // What the desktop's sound settings list the program's streams under.
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tintwell 17");
        const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (chosen == nullptr || *chosen == '\0') {
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire");
            const bool native = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            if (native) return true;
        }
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }

    // The default device's own rate, where the driver tells it and it is one
    // of the two usual ones (a sound server's sink): nobody resamples.
    static int DeviceRate() {
        SDL_AudioSpec spec{};
        char* name = nullptr;
        const bool told = SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0;
        SDL_free(name);
        return told && (spec.freq == 44100 || spec.freq == 48000) ? spec.freq : audio::kPreferredRate;
    }

    // Silence is all the child notices; the grown-up hears why, once.
    static audio::StreamFormat NoDevice() {
        const char* driver = SDL_GetCurrentAudioDriver();
        // TRANSLATORS: the sound driver's name and its own reason, in English.
        const std::string line = driver ? TranslatedWith("sound: no sound device could be opened (driver %s: %s): no "
                                                         "sound effects and no music",
                                                         {driver, SDL_GetError()})
                                        : TranslatedWith("sound: no sound device could be opened (%s): no sound "
                                                         "effects and no music",
                                                         {SDL_GetError()});
        TellGrownUpOnce("sound device", line);
        return {};
    }

    static void Fill(void* device, Uint8* stream, int bytes) {
        const int frames = bytes / static_cast<int>(sizeof(float) * audio::kChannels);
        audio::RenderStream(static_cast<SdlAudioDevice*>(device)->m_stream, reinterpret_cast<float*>(stream), frames,
                            MonotonicNowUs());
    }

    const audio::Sounds m_stream;
    // Open, pause and close come through the stream's lock, but the exit's
    // destructor does not.
    std::mutex m_lock;
    bool m_initialised = false;
    SDL_AudioDeviceID m_device = 0;
};

}  // namespace

audio::AudioOutput& SdlAudioOutput(audio::Sounds stream) {
    static SdlAudioDevice music(audio::Sounds::Music);
    static SdlAudioDevice effects(audio::Sounds::Effects);
    return stream == audio::Sounds::Music ? music : effects;
}

}  // namespace platform::sdl
