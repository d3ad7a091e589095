// The MIDI output calls over the installed device list: device indices, the
// mapper, open handles and the messages sent through them.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/midi/midi.h"
#include "platform/midi/midi_device.h"

// Turns the midiOut calls into calls on the installed devices. A handle is a heap object sharing
// ownership of its device: midiOutOpen makes and lists it, midiOutClose unlists and deletes it,
// and the calls in between look it up in that list first. The device calls are made under the one
// lock, so they never overlap.
struct MidiOutObject {
    std::shared_ptr<platform::MidiOutputDevice> device;
};

namespace platform {

namespace {

constexpr char kMapperName[] = "MIDI Mapper";

// One lock for the list and the handles: messages come from the timer
// thread while the UI thread opens and closes.
struct MidiState {
    std::mutex lock;
    MidiDeviceList* devices = nullptr;
    bool listed = false;
    std::vector<HMIDIOUT> handles;
};

// Never destroyed: the timer thread may still send while the process's
// statics go.
MidiState& State() {
    static MidiState* state = new MidiState;
    return *state;
}

// The caller holds the lock. The list is refreshed here only if nothing has done so since the
// install, so indices keep their meaning between two counts.
std::shared_ptr<MidiOutputDevice> DeviceFor(MidiState& state, UINT deviceId) {
    if (!state.devices) return nullptr;
    if (!state.listed) {
        state.devices->Refresh();
        state.listed = true;
    }
    // The mapper plays on the built-in synthesizer, device 0.
    const UINT index = deviceId == MIDI_MAPPER ? 0 : deviceId;
    // With an empty list even index 0 fails, so the mapper has no device either.
    if (index >= static_cast<UINT>(state.devices->Count())) return nullptr;
    return state.devices->Device(static_cast<int>(index));
}

// Compares the pointer without following it, so a handle that is not listed can be refused before
// it is dereferenced.
bool IsOpenHandle(const MidiState& state, HMIDIOUT out) {
    return out != nullptr && std::find(state.handles.begin(), state.handles.end(), out) != state.handles.end();
}

}  // namespace

void InstallMidiDevices(MidiDeviceList* devices) {
    std::lock_guard lock(State().lock);
    State().devices = devices;
    State().listed = false;
}

}  // namespace platform

using platform::State;

UINT midiOutGetNumDevs() {
    auto& state = State();
    std::lock_guard lock(state.lock);
    if (!state.devices) return 0;
    // Counting looks at the machine each time, which may renumber the devices for later calls.
    state.devices->Refresh();
    state.listed = true;
    return static_cast<UINT>(state.devices->Count());
}

MMRESULT midiOutGetDevCapsA(UINT_PTR deviceId, MIDIOUTCAPSA* caps, UINT size) {
    if (caps == nullptr || size < sizeof(MIDIOUTCAPSA)) return MMSYSERR_INVALPARAM;
    auto& state = State();
    std::lock_guard lock(state.lock);
    // In 64 bits a UINT mapper id widens to 0x00000000FFFFFFFF, while -1 cast straight to UINT_PTR
    // has all 64 bits set; both mean the mapper.
    const bool mapper = deviceId == MIDI_MAPPER || deviceId == ~UINT_PTR{0};
    // Larger ids must stop here: the cast below would cut 0x100000000 down to device 0.
    if (!mapper && deviceId >= MIDI_MAPPER) return MMSYSERR_BADDEVICEID;
    auto device = platform::DeviceFor(state, mapper ? MIDI_MAPPER : static_cast<UINT>(deviceId));
    if (!device) return MMSYSERR_BADDEVICEID;
    const std::string name = mapper ? platform::kMapperName : device->Name();
    std::memset(caps, 0, sizeof(MIDIOUTCAPSA));
    std::strncpy(caps->szPname, name.c_str(), MAXPNAMELEN - 1);
    caps->wTechnology = mapper ? MOD_MAPPER : device->Technology();
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutOpen(HMIDIOUT* out, UINT deviceId, DWORD_PTR, DWORD_PTR, DWORD flags) {
    if (out == nullptr) return MMSYSERR_INVALPARAM;
    *out = nullptr;
    if (flags != CALLBACK_NULL) return MMSYSERR_INVALFLAG;
    auto& state = State();
    std::lock_guard lock(state.lock);
    auto device = platform::DeviceFor(state, deviceId);
    if (!device) return deviceId == MIDI_MAPPER ? MIDIERR_NODEVICE : MMSYSERR_BADDEVICEID;
    // Compares devices, not ids: with the mapper open, opening device 0 is refused too if the list
    // returns the same object.
    for (HMIDIOUT open : state.handles)
        if (open->device == device) return MMSYSERR_ALLOCATED;
    // A failed open leaves no handle behind, and *out stays null.
    if (MMRESULT result = device->Open(); result != MMSYSERR_NOERROR) return result;
    *out = new MidiOutObject{device};
    state.handles.push_back(*out);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutReset(HMIDIOUT out) {
    auto& state = State();
    std::lock_guard lock(state.lock);
    if (!platform::IsOpenHandle(state, out)) return MMSYSERR_INVALHANDLE;
    out->device->Reset();
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutShortMsg(HMIDIOUT out, DWORD message) {
    auto& state = State();
    std::lock_guard lock(state.lock);
    if (!platform::IsOpenHandle(state, out)) return MMSYSERR_INVALHANDLE;
    out->device->Send(message);
    return MMSYSERR_NOERROR;
}

MMRESULT midiOutClose(HMIDIOUT out) {
    auto& state = State();
    std::lock_guard lock(state.lock);
    if (!platform::IsOpenHandle(state, out)) return MMSYSERR_INVALHANDLE;
    // Unlisted before the delete, so the list holds no dangling pointer.
    state.handles.erase(std::find(state.handles.begin(), state.handles.end(), out));
    out->device->Close();
    delete out;
    return MMSYSERR_NOERROR;
}
