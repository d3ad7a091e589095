// The tests' sound output: every start and stop recorded, nothing heard.
#pragma once

#include <mutex>
#include <vector>

#include "platform/sound/sound_output.h"

namespace platform::headless {

struct SoundEvent {
    const uint8_t* samples = nullptr;  // null for a stop
    bool looped = false;
    uint64_t atMs = 0;  // on the installed clock
};

class RecordedSounds final : public sound::SoundOutput {
public:
    bool Start(const sound::WaveClip& clip, bool looped) override;
    void Stop() override;

    std::vector<SoundEvent> Events();
    void Clear();

private:
    std::mutex m_lock;
    std::vector<SoundEvent> m_events;
};

RecordedSounds& TheRecordedSounds();

}  // namespace platform::headless
