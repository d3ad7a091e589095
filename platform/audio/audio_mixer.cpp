// The audio stream: the attached sources, mixed block by block into each
// buffer that the device asks for.
#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform::audio {

namespace {

// Two locks: the device lock orders opening, pausing and closing; the render
// lock is held for a whole device buffer, so detaching waits for the audio
// thread to let go of the source. A device call is never made under the
// render lock: the device holds its own lock while it asks for frames.
struct Stream {
    std::mutex deviceLock;
    std::mutex renderLock;
    AudioOutput* output = nullptr;
    StreamFormat format;
    std::vector<AudioSource*> sources;
};

// Never destroyed: a device thread may still ask for frames while the
// process's statics go.
Stream& TheStream() {
    static Stream* stream = new Stream;
    return *stream;
}

// With the device lock held: nothing to mix, so the device need not wake the
// audio thread.
void PauseWhenIdle(Stream& stream) {
    bool idle = false;
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate == 0) return;
        idle = stream.sources.empty();
    }
    stream.output->SetPaused(idle);
}

}  // namespace

void InstallAudioOutput(AudioOutput* output) {
    auto& stream = TheStream();
    std::lock_guard device(stream.deviceLock);
    bool wasOpen = false;
    {
        std::lock_guard lock(stream.renderLock);
        wasOpen = stream.format.rate != 0;
        stream.format = StreamFormat{};
        stream.sources.clear();
    }
    if (wasOpen) stream.output->Close();
    stream.output = output;
}

StreamFormat OpenStream() {
    auto& stream = TheStream();
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate != 0 || !stream.output) return stream.format;
    }
    const StreamFormat format = stream.output->Open();
    std::lock_guard lock(stream.renderLock);
    stream.format = format;
    return format;
}

bool AttachSource(AudioSource* source) {
    auto& stream = TheStream();
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate == 0) return false;
        if (std::find(stream.sources.begin(), stream.sources.end(), source) == stream.sources.end())
            stream.sources.push_back(source);
    }
    PauseWhenIdle(stream);
    return true;
}

void DetachSource(AudioSource* source) {
    auto& stream = TheStream();
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        stream.sources.erase(std::remove(stream.sources.begin(), stream.sources.end(), source),
                             stream.sources.end());
    }
    PauseWhenIdle(stream);
}

void RenderStream(float* out, int frames, uint64_t nowUs) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    auto& stream = TheStream();
    std::lock_guard lock(stream.renderLock);
    const uint64_t rate = static_cast<uint64_t>(stream.format.rate);
    if (rate == 0) return;
    // This buffer renders what was due over the last buffer's time, block by
    // block, so events keep their spacing within a buffer.
    const uint64_t bufferUs = uint64_t{1000000} * static_cast<uint64_t>(frames) / rate;
    const uint64_t startUs = nowUs > bufferUs ? nowUs - bufferUs : 0;
    for (int done = 0; done < frames; done += kBlockFrames) {
        const int block = std::min(kBlockFrames, frames - done);
        const uint64_t dueUs = startUs + uint64_t{1000000} * static_cast<uint64_t>(done + block) / rate;
        float* mix = out + static_cast<size_t>(done) * kChannels;
        for (AudioSource* source : stream.sources) source->Mix(mix, block, dueUs);
    }
}

}  // namespace platform::audio
