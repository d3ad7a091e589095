// What the audio stream needs from the machine: a device that pulls mixed
// frames from the stream's mixer on a thread of its own.
#pragma once

#include <cstdint>

#include "platform/audio/audio_stream.h"

namespace platform::audio {

// Fills `out` (frames interleaved stereo frames) from every attached source;
// nowUs is the monotonic clock as the device asks.
void RenderStream(float* out, int frames, uint64_t nowUs);

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a device that calls RenderStream; rate 0 when there is none.
    virtual StreamFormat Open() = 0;
    // A paused device plays silence without asking for frames.
    virtual void SetPaused(bool paused) = 0;
    virtual void Close() = 0;
};

// nullptr uninstalls (closing the stream first).
void InstallAudioOutput(AudioOutput* output);

}  // namespace platform::audio
