// The recorder of sound starts and stops.
#include "platform/sound/backends/headless/recorded_sounds.h"

#include "platform/kernel/clock.h"

namespace platform::headless {

// Starts and stops append to one list in call order, under a lock that reading and clearing also
// take; a start always reports success.
bool RecordedSounds::Start(const sound::WaveClip& clip, bool looped) {
    std::lock_guard lock(m_lock);
    m_events.push_back(SoundEvent{clip.samples, looped, CurrentClock().NowMs()});
    return true;
}

void RecordedSounds::Stop() {
    std::lock_guard lock(m_lock);
    m_events.push_back(SoundEvent{nullptr, false, CurrentClock().NowMs()});
}

std::vector<SoundEvent> RecordedSounds::Events() {
    std::lock_guard lock(m_lock);
    // A copy, so the caller can walk it unlocked while more events arrive.
    return m_events;
}

void RecordedSounds::Clear() {
    std::lock_guard lock(m_lock);
    m_events.clear();
}

RecordedSounds& TheRecordedSounds() {
    static RecordedSounds sounds;
    return sounds;
}

}  // namespace platform::headless
