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
    // With a rate (on opening again) the stream keeps it, converted to the
    // device's where they differ; with 0 the device's own is taken.
    virtual StreamFormat Open(int rate) = 0;
    // A paused device plays silence without asking for frames.
    virtual void SetPaused(bool paused) = 0;
    virtual void Close() = 0;
};

// How long every source stays silent before the device is closed (10 s);
// the tests shorten it.
void SetSilenceBeforeClose(uint64_t us);

// nullptr uninstalls (closing the stream first).
void InstallAudioOutput(AudioOutput* output);

}  // namespace platform::audio
