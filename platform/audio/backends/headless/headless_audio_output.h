// The tests' audio streams: no devices; a test pulls the mixed frames itself.
#pragma once

#include <atomic>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform::headless {

class HeadlessAudioOutput final : public audio::AudioOutput {
public:
    explicit HeadlessAudioOutput(audio::Sounds stream) : m_stream(stream) {}
    // Test side: the mixed frames of one device buffer, as due at nowUs.
    std::vector<float> Pull(int frames, uint64_t nowUs);
    // Opening fails, as on a machine without an audio device.
    void RefuseOpen(bool refuse) { m_refuse = refuse; }
    bool IsPaused() const { return m_paused; }
    bool IsOpen() const { return m_open; }
    int Openings() const { return m_openings; }

    audio::StreamFormat Open(int rate) override;
    void SetPaused(bool paused) override { m_paused = paused; }
    void Close() override;

private:
    const audio::Sounds m_stream;
    std::atomic<bool> m_refuse{false};
    std::atomic<bool> m_paused{true};
    std::atomic<bool> m_open{false};
    std::atomic<int> m_openings{0};
};

HeadlessAudioOutput& HeadlessAudio(audio::Sounds stream);

}  // namespace platform::headless
