// The audio streams: each one's attached sources, mixed block by block into
// each buffer that its device asks for; a device closed while everything on
// it is silent, since even a paused one keeps waking its thread.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_output.h"

namespace platform::audio {

namespace {

// Long enough that a child who goes on colouring keeps the device open (a
// first sound after the silence waits for the device to open); short enough
// that a program left alone soon costs nothing.
constexpr uint64_t kSilenceBeforeCloseUs = 10'000'000;
constexpr uint64_t kNotSilent = UINT64_MAX;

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
    // On the audio thread's clock: since when no source has been busy.
    uint64_t silentSinceUs = kNotSilent;
    // Set by the audio thread when the silence has lasted, cleared by any
    // wake; the closer closes only while it stays set.
    std::atomic<bool> closeWanted{false};
    // The device is closed for the silence; format and sources are kept.
    std::atomic<bool> asleep{false};
    // Counts the openings and attachments, so a closer that waited knows
    // whether anything came in the meantime.
    uint64_t generation = 0;
};

std::atomic<uint64_t> silenceBeforeCloseUs{kSilenceBeforeCloseUs};

// Never destroyed: a device thread may still ask for frames while the
// process's statics go.
Stream& TheStream(Sounds which) {
    static Stream* streams = new Stream[2];
    return streams[which == Sounds::Music ? 0 : 1];
}

void CloseWhenNothingAttaches(Stream& stream, uint64_t generation);

// With the device lock held: nothing to mix, so the device need not ask for
// frames; a paused device still wakes its thread, so it closes in a while.
void PauseWhenIdle(Stream& stream) {
    bool idle = false;
    uint64_t generation = 0;
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate == 0 || stream.asleep) return;
        idle = stream.sources.empty();
        generation = stream.generation;
    }
    stream.output->SetPaused(idle);
    if (idle) std::thread(CloseWhenNothingAttaches, std::ref(stream), generation).detach();
}

// With the render lock held.
bool AnySourceBusy(const Stream& stream) {
    return std::any_of(stream.sources.begin(), stream.sources.end(), [](AudioSource* s) { return s->Busy(); });
}

// On a thread of its own, started by the audio thread, which cannot close
// its own device: closes it unless something woke in the meantime. Asleep
// is set before the sources are asked, so a source that turns busy after
// that look sees it in WakeStream and opens the device again.
void CloseForSilence(Stream& stream) {
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        if (!stream.closeWanted || stream.format.rate == 0 || stream.asleep) return;
        stream.asleep = true;
        stream.closeWanted = false;
        if (AnySourceBusy(stream)) {
            stream.asleep = false;
            return;
        }
    }
    stream.output->Close();
}

// A paused device renders nothing, so the audio thread sees no silence:
// this waits for it instead, on a thread of its own.
void CloseWhenNothingAttaches(Stream& stream, uint64_t generation) {
    std::this_thread::sleep_for(std::chrono::microseconds(silenceBeforeCloseUs.load()));
    {
        std::lock_guard device(stream.deviceLock);
        std::lock_guard lock(stream.renderLock);
        if (stream.generation != generation || !stream.sources.empty()) return;
        stream.closeWanted = true;
    }
    CloseForSilence(stream);
}

// With the device lock held.
void OpenAgain(Stream& stream) {
    {
        std::lock_guard lock(stream.renderLock);
        ++stream.generation;
        stream.closeWanted = false;
        stream.silentSinceUs = kNotSilent;
        if (!stream.asleep) return;
    }
    const StreamFormat format = stream.output->Open(stream.format.rate);
    {
        std::lock_guard lock(stream.renderLock);
        if (format.rate == stream.format.rate) {
            stream.format = format;
            stream.asleep = false;
        }
    }
    // A device that went away stays asleep: the next sound tries again.
    if (format.rate != 0 && format.rate != stream.format.rate) stream.output->Close();
    PauseWhenIdle(stream);
}

}  // namespace

void InstallAudioOutput(Sounds which, AudioOutput* output) {
    auto& stream = TheStream(which);
    std::lock_guard device(stream.deviceLock);
    bool wasOpen = false;
    {
        std::lock_guard lock(stream.renderLock);
        wasOpen = stream.format.rate != 0 && !stream.asleep;
        stream.format = StreamFormat{};
        stream.sources.clear();
        stream.silentSinceUs = kNotSilent;
        stream.closeWanted = false;
        stream.asleep = false;
        ++stream.generation;
    }
    if (wasOpen) stream.output->Close();
    stream.output = output;
}

StreamFormat OpenStream(Sounds which) {
    auto& stream = TheStream(which);
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate != 0 || !stream.output) return stream.format;
    }
    const StreamFormat format = stream.output->Open(0);
    {
        std::lock_guard lock(stream.renderLock);
        stream.format = format;
    }
    PauseWhenIdle(stream);
    return format;
}

bool AttachSource(Sounds which, AudioSource* source) {
    auto& stream = TheStream(which);
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        if (stream.format.rate == 0) return false;
        if (std::find(stream.sources.begin(), stream.sources.end(), source) == stream.sources.end())
            stream.sources.push_back(source);
    }
    OpenAgain(stream);
    PauseWhenIdle(stream);
    return true;
}

void DetachSource(Sounds which, AudioSource* source) {
    auto& stream = TheStream(which);
    std::lock_guard device(stream.deviceLock);
    {
        std::lock_guard lock(stream.renderLock);
        stream.sources.erase(std::remove(stream.sources.begin(), stream.sources.end(), source),
                             stream.sources.end());
    }
    PauseWhenIdle(stream);
}

void SetSilenceBeforeClose(uint64_t us) { silenceBeforeCloseUs = us; }

void WakeStream(Sounds which) {
    auto& stream = TheStream(which);
    // The source's news is in place before this look, and the closer looks
    // at the sources only after setting closeWanted: either this sees the
    // flag or the closer sees the source busy.
    if (!stream.closeWanted && !stream.asleep) return;
    std::lock_guard device(stream.deviceLock);
    if (stream.output) OpenAgain(stream);
}

void RenderStream(Sounds which, float* out, int frames, uint64_t nowUs) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    auto& stream = TheStream(which);
    std::lock_guard lock(stream.renderLock);
    const uint64_t rate = static_cast<uint64_t>(stream.format.rate);
    if (rate == 0) return;
    // This buffer renders what was due over the last buffer's time, block by
    // block, so events keep their spacing within a buffer.
    const uint64_t bufferUs = uint64_t{1000000} * static_cast<uint64_t>(frames) / rate;
    const uint64_t startUs = nowUs > bufferUs ? nowUs - bufferUs : 0;
    // Each sample still gets the sources added in the same order as block by
    // block, so the sum is the same.
    for (int first = 0; first < frames; first += kMixPart) {
        const int part = std::min(kMixPart, frames - first);
        std::array<uint64_t, kMixPart / kBlockFrames> blockDueUs{};
        for (int done = 0, k = 0; done < part; done += kBlockFrames, ++k) {
            const auto end = static_cast<uint64_t>(first + std::min(part, done + kBlockFrames));
            blockDueUs[static_cast<size_t>(k)] = startUs + uint64_t{1000000} * end / rate;
        }
        float* mix = out + static_cast<size_t>(first) * kChannels;
        for (AudioSource* source : stream.sources) source->MixBuffer(mix, part, blockDueUs.data());
    }
    if (AnySourceBusy(stream)) {
        stream.silentSinceUs = kNotSilent;
    } else if (stream.silentSinceUs == kNotSilent) {
        stream.silentSinceUs = nowUs;
    } else if (nowUs - stream.silentSinceUs >= silenceBeforeCloseUs && !stream.closeWanted) {
        stream.closeWanted = true;
        std::thread(CloseForSilence, std::ref(stream)).detach();
    }
}

}  // namespace platform::audio
