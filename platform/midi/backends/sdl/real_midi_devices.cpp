// The real machine's MIDI output devices, listed afresh at every look.
#include "platform/midi/backends/sdl/real_midi_devices.h"

#include <vector>

#include "platform/midi/backends/posix/alsa_sequencer_ports.h"
#include "platform/midi/backends/sdl/fluid_synth_device.h"

namespace platform::sdl {

namespace {

class MachineMidiDevices final : public MidiDeviceList {
public:
    void Refresh() override {
        m_devices = {m_synthesizer};
        for (auto& port : posix::AlsaSequencerPorts()) m_devices.push_back(port);
    }
    int Count() override { return static_cast<int>(m_devices.size()); }
    std::shared_ptr<MidiOutputDevice> Device(int index) override {
        if (index < 0 || index >= Count()) return nullptr;
        return m_devices[static_cast<size_t>(index)];
    }

private:
    // One synthesizer for the whole run, so its soundfont is loaded once.
    std::shared_ptr<MidiOutputDevice> m_synthesizer = MakeFluidSynthDevice();
    std::vector<std::shared_ptr<MidiOutputDevice>> m_devices{m_synthesizer};
};

}  // namespace

MidiDeviceList& RealMidiDevices() {
    static MachineMidiDevices devices;
    return devices;
}

}  // namespace platform::sdl
