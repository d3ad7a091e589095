// The tests' MIDI devices, recording what the program sends them.
#include "platform/midi/backends/headless/recording_midi.h"

#include <algorithm>

#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/midi/midi.h"

namespace platform::headless {

namespace {

// Stands in for MIDI hardware: each device passes its calls, tagged with its index, to the list
// that made it, and the list appends them to a log that callers read back as a copy. Refusals and
// records live in the list, guarded by m_lock; a device holds only its index and name. The mutex
// is not recursive, so a method that holds it must not call another that takes it.
constexpr char kDefaultDevice[] = "Headless GM Synthesizer";

class RecordingDevice final : public MidiOutputDevice {
public:
    RecordingDevice(RecordingMidiDevices& list, int index, std::string name)
        : m_list(list), m_index(index), m_name(std::move(name)) {}

    std::string Name() override { return m_name; }
    WORD Technology() override { return MOD_SWSYNTH; }
    MMRESULT Open() override {
        if (m_list.Refuses(m_index)) return MMSYSERR_NODRIVER;
        m_list.Record(MidiRecord::Kind::Open, m_index, 0);
        return MMSYSERR_NOERROR;
    }
    void Send(DWORD message) override { m_list.Record(MidiRecord::Kind::Message, m_index, message); }
    void Reset() override { m_list.Record(MidiRecord::Kind::Reset, m_index, 0); }
    void Close() override { m_list.Record(MidiRecord::Kind::Close, m_index, 0); }

private:
    RecordingMidiDevices& m_list;
    int m_index;
    std::string m_name;
};

}  // namespace

RecordingMidiDevices::RecordingMidiDevices() { Reset(); }

// Refusals go by index and outlast a change of devices. A device handed out earlier lives on
// through its shared_ptr and still records here under its old index, so this list must outlive it.
void RecordingMidiDevices::SetDevices(const std::vector<std::string>& names) {
    std::lock_guard lock(m_lock);
    m_devices.clear();
    for (size_t i = 0; i < names.size(); ++i)
        m_devices.push_back(std::make_shared<RecordingDevice>(*this, static_cast<int>(i), names[i]));
}

void RecordingMidiDevices::RefuseOpen(int index, bool refuse) {
    std::lock_guard lock(m_lock);
    // Erasing first keeps an index in the list at most once, so one call with false undoes any
    // number of refusals.
    m_refused.erase(std::remove(m_refused.begin(), m_refused.end(), index), m_refused.end());
    if (refuse) m_refused.push_back(index);
}

std::vector<MidiRecord> RecordingMidiDevices::Records() {
    std::lock_guard lock(m_lock);
    return m_records;
}

std::vector<DWORD> RecordingMidiDevices::Messages() {
    std::lock_guard lock(m_lock);
    std::vector<DWORD> messages;
    for (const MidiRecord& r : m_records)
        if (r.kind == MidiRecord::Kind::Message) messages.push_back(r.message);
    return messages;
}

void RecordingMidiDevices::ClearRecords() {
    std::lock_guard lock(m_lock);
    m_records.clear();
}

void RecordingMidiDevices::Reset() {
    // SetDevices takes m_lock itself, so it has to finish before the lock below is taken.
    SetDevices({kDefaultDevice});
    std::lock_guard lock(m_lock);
    m_refused.clear();
    m_records.clear();
}

int RecordingMidiDevices::Count() {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_devices.size());
}

std::shared_ptr<MidiOutputDevice> RecordingMidiDevices::Device(int index) {
    std::lock_guard lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_devices.size())) return nullptr;
    return m_devices[index];
}

void RecordingMidiDevices::Record(MidiRecord::Kind kind, int device, DWORD message) {
    std::lock_guard lock(m_lock);
    // The clock is read under the lock, so no other record can slip in between taking the time and
    // appending.
    m_records.push_back(MidiRecord{kind, device, message, TheVirtualClock().NowMs()});
}

bool RecordingMidiDevices::Refuses(int index) {
    std::lock_guard lock(m_lock);
    return std::find(m_refused.begin(), m_refused.end(), index) != m_refused.end();
}

RecordingMidiDevices& HeadlessMidi() {
    static RecordingMidiDevices devices;
    return devices;
}

}  // namespace platform::headless
