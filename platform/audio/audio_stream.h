// The program's audio output: a stream for the music and one for the sound
// effects, each stereo float frames mixed from the sources attached to it,
// rendered in blocks of kBlockFrames. The music asks for no promptness, so
// its device takes long buffers and wakes its thread and the sound server
// seldom; the effects' device takes short ones and is open only around
// their sounding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::audio {

enum class Sounds { Music, Effects };

constexpr int kChannels = 2;
constexpr int kBlockFrames = 64;
constexpr int kPreferredRate = 48000;
// The frames a device asks for at once. The effects': 21 ms at 48 kHz, the
// delay of an effect. The music's: 171 ms, a delay nobody hears in a song
// that plays on by itself, for an eighth of the wakeups.
constexpr int kEffectsBuffer = 1024;
constexpr int kMusicBuffer = 8192;
constexpr int BufferFrames(Sounds stream) { return stream == Sounds::Music ? kMusicBuffer : kEffectsBuffer; }
// A buffer is mixed in parts of at most this many frames.
constexpr int kMixPart = 1024;

struct StreamFormat {
    int rate = 0;          // frames per second; 0 when there is no stream
    int bufferFrames = 0;  // frames the device takes at a time
};

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Adds `frames` (at most kBlockFrames) interleaved stereo frames into
    // `mix`, on the audio thread. Whatever was due by dueUs on the monotonic
    // clock belongs in this block: the mixer spreads one device buffer's
    // worth of time over its blocks, so timed events keep their spacing.
    virtual void Mix(float* mix, int frames, uint64_t dueUs) = 0;
    // A whole device buffer: block k (kBlockFrames, the last one maybe
    // fewer) is due by blockDueUs[k]. A source that can render several
    // blocks at once, where nothing falls due between them, does so here.
    virtual void MixBuffer(float* mix, int frames, const uint64_t* blockDueUs) {
        for (int done = 0, k = 0; done < frames; done += kBlockFrames, ++k)
            Mix(mix + static_cast<size_t>(done) * kChannels, std::min(kBlockFrames, frames - done), blockDueUs[k]);
    }
    // False once it has nothing left to sound and nothing waiting: after a
    // few seconds of that from every source the device is closed. Any
    // thread, under the stream's lock.
    virtual bool Busy() { return true; }
};

// Opens the stream when it is not open yet; rate 0 when there is no audio
// device (then everything stays silent and the program goes on).
StreamFormat OpenStream(Sounds stream);
// Mixing starts with the next block. False when the stream is not open.
bool AttachSource(Sounds stream, AudioSource* source);
// Once it returns the audio thread no longer touches the source.
void DetachSource(Sounds stream, AudioSource* source);
// A source has something to sound again (after it became busy): opens the
// device again when it was closed for the silence. Cheap when it is open.
void WakeStream(Sounds stream);

}  // namespace platform::audio
