// What the MIDI calls need from the machine: a list of output devices that
// can be opened and sent short messages.
#pragma once

#include <memory>
#include <string>

#include "platform/win/multimedia.h"

namespace platform {

class MidiOutputDevice {
public:
    virtual ~MidiOutputDevice() = default;
    virtual std::string Name() = 0;  // the product name, shorter than 32 bytes
    virtual WORD Technology() = 0;   // MOD_*
    virtual MMRESULT Open() = 0;
    // Send, Reset and Close only follow a successful Open; the MIDI calls
    // never run two of them at once.
    virtual void Send(DWORD message) = 0;
    virtual void Reset() = 0;
    virtual void Close() = 0;
};

class MidiDeviceList {
public:
    virtual ~MidiDeviceList() = default;
    // Looks at the machine again. A device that is still open stays alive
    // through its shared pointer even when it has left the list.
    virtual void Refresh() = 0;
    virtual int Count() = 0;
    virtual std::shared_ptr<MidiOutputDevice> Device(int index) = 0;
};

// nullptr uninstalls: there are no devices.
void InstallMidiDevices(MidiDeviceList* devices);

}  // namespace platform
