// What the audio streams need from the machine: for each, a device that
// pulls mixed frames from the stream's mixer on a thread of its own.
#pragma once

#include <cstdint>

#include "platform/audio/audio_stream.h"

namespace platform::audio {

// Fills `out` (frames interleaved stereo frames) from every source attached
// to the stream; nowUs is the monotonic clock as the device asks.
void RenderStream(Sounds stream, float* out, int frames, uint64_t nowUs);

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a device that calls RenderStream for its stream, asking for
    // BufferFrames of it at a time; rate 0 when there is none.
    // With a rate (on opening again) the stream keeps it, converted to the
    // device's where they differ; with 0 the device's own is taken.
    virtual StreamFormat Open(int rate) = 0;
    // A paused device plays silence without asking for frames.
    virtual void SetPaused(bool paused) = 0;
    virtual void Close() = 0;
};

// How long every source of a stream stays silent before its device is
// closed (10 s); the tests shorten it.
void SetSilenceBeforeClose(uint64_t us);

// nullptr uninstalls (closing the stream first).
void InstallAudioOutput(Sounds stream, AudioOutput* output);

}  // namespace platform::audio
