// A MIDI output device for the music benchmarks: it keeps every short
// message with the moment, on the monotonic clock, that it arrived.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/midi/midi.h"
#include "platform/midi/midi_device.h"

struct StampedMessage {
    DWORD message;
    int64_t atUs;
};

inline int64_t MonotonicUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

class StampingMidiDevice final : public platform::MidiOutputDevice {
public:
    // `now` gives the stamp in microseconds; the monotonic clock by default.
    explicit StampingMidiDevice(int64_t (*now)() = MonotonicUs) : m_now(now) { m_messages.reserve(1 << 20); }
    std::string Name() override { return "Stamping device"; }
    WORD Technology() override { return MOD_MIDIPORT; }
    MMRESULT Open() override { return MMSYSERR_NOERROR; }
    void Send(DWORD message) override {
        std::lock_guard lock(m_lock);
        m_messages.push_back({message, m_now()});
    }
    void Reset() override {}
    void Close() override {}

    std::vector<StampedMessage> Take() {
        std::lock_guard lock(m_lock);
        std::vector<StampedMessage> taken;
        taken.swap(m_messages);
        m_messages.reserve(1 << 20);
        return taken;
    }

private:
    int64_t (*m_now)();
    std::mutex m_lock;
    std::vector<StampedMessage> m_messages;
};

class StampingMidiDevices final : public platform::MidiDeviceList {
public:
    explicit StampingMidiDevices(int64_t (*now)() = MonotonicUs) : device(std::make_shared<StampingMidiDevice>(now)) {}
    void Refresh() override {}
    int Count() override { return 1; }
    std::shared_ptr<platform::MidiOutputDevice> Device(int) override { return device; }

    std::shared_ptr<StampingMidiDevice> device;
};
