// The tests' MIDI devices: named as a test says, each open, reset, message
// and close recorded with the virtual clock's time.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/midi/midi_device.h"

namespace platform::headless {

struct MidiRecord {
    enum class Kind { Open, Reset, Message, Close };
    Kind kind;
    int device;        // index in the list
    DWORD message;     // for Message
    uint64_t timeMs;   // the virtual clock when it happened
};

class RecordingMidiDevices final : public MidiDeviceList {
public:
    RecordingMidiDevices();

    // Test side. By default there is one device, as on a machine with only
    // the built-in synthesizer.
    void SetDevices(const std::vector<std::string>& names);
    // Opening the device at `index` fails, as a synthesizer without a
    // soundfont does; or, with false, works again.
    void RefuseOpen(int index, bool refuse = true);
    std::vector<MidiRecord> Records();
    // The short messages alone, in order.
    std::vector<DWORD> Messages();
    void ClearRecords();
    // One device, nothing refused, nothing recorded.
    void Reset();

    void Refresh() override {}
    int Count() override;
    std::shared_ptr<MidiOutputDevice> Device(int index) override;

    void Record(MidiRecord::Kind kind, int device, DWORD message);
    bool Refuses(int index);

private:
    std::mutex m_lock;
    std::vector<std::shared_ptr<MidiOutputDevice>> m_devices;
    std::vector<int> m_refused;
    std::vector<MidiRecord> m_records;
};

RecordingMidiDevices& HeadlessMidi();

}  // namespace platform::headless
