// ALSA sequencer output ports: listed by asking the sequencer for every port
// that can be written and subscribed to, and played through a port of our own
// connected to the chosen one.
#include "platform/midi/backends/posix/alsa_sequencer_ports.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <mutex>
#include <string>

#include "platform/midi/midi.h"

namespace platform::posix {

namespace {

// Finds the writable ports of the sequencer's clients and wraps each in a device that remembers
// its client and port numbers. The listing uses a short-lived sequencer handle; a device gets a
// handle of its own in Open and gives it up in Close. Send and Reset build sequencer events and
// hand them to Output, so both need an Open that succeeded.
constexpr char kClientName[] = "Tintwell 17";
constexpr int kChannels = 16;

// Without a sound card ALSA would tell stderr so at every look.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    static std::once_flag once;
    // The handler holds for the whole process, so setting it once is enough however often the
    // ports are listed.
    std::call_once(once, [] { snd_lib_error_set_handler(Quiet); });
}

class AlsaPort final : public MidiOutputDevice {
public:
    AlsaPort(int client, int port, std::string name) : m_client(client), m_port(port), m_name(std::move(name)) {
        // One of the MAXPNAMELEN characters is for the NUL, so at most 31 are kept.
        if (m_name.size() >= MAXPNAMELEN) m_name.resize(MAXPNAMELEN - 1);
    }
    ~AlsaPort() override {
        if (m_seq) Close();
    }

    std::string Name() override { return m_name; }
    WORD Technology() override { return MOD_MIDIPORT; }

    MMRESULT Open() override {
        if (snd_seq_open(&m_seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            m_seq = nullptr;
            return MMSYSERR_NODRIVER;
        }
        snd_seq_set_client_name(m_seq, kClientName);
        m_ownPort = snd_seq_create_simple_port(m_seq, "music", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                               SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        // The port may have gone since it was listed. Close then gives the handle back and nulls
        // m_seq, so the destructor does not close it again.
        if (m_ownPort < 0 || snd_seq_connect_to(m_seq, m_ownPort, m_client, m_port) < 0) {
            Close();
            return MMSYSERR_NODRIVER;
        }
        return MMSYSERR_NOERROR;
    }

    // Unpacks the message byte by byte: 0x403C90 has status 0x90, so it is a note-on for channel 0
    // with key 0x3C (60) and velocity 0x40 (64). The 0x7F masks keep data bytes within 0 to 127.
    void Send(DWORD message) override {
        const int status = static_cast<int>(message & 0xFF);
        const int channel = status & 0x0F;
        const int first = static_cast<int>((message >> 8) & 0x7F);
        const int second = static_cast<int>((message >> 16) & 0x7F);
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        switch (status & 0xF0) {
            case 0x80: snd_seq_ev_set_noteoff(&event, channel, first, second); break;
            case 0x90: snd_seq_ev_set_noteon(&event, channel, first, second); break;
            case 0xA0: snd_seq_ev_set_keypress(&event, channel, first, second); break;
            case 0xB0: snd_seq_ev_set_controller(&event, channel, first, second); break;
            case 0xC0: snd_seq_ev_set_pgmchange(&event, channel, first); break;
            case 0xD0: snd_seq_ev_set_chanpress(&event, channel, first); break;
            // The two 7-bit halves make 0 to 16383, while ALSA counts from the centre: first 0 and
            // second 64 give 8192, which becomes 0, no bend.
            case 0xE0: snd_seq_ev_set_pitchbend(&event, channel, (first | (second << 7)) - 8192); break;
            default: return;  // not a channel message
        }
        Output(event);
    }

    void Reset() override {
        for (int channel = 0; channel < kChannels; ++channel) {
            snd_seq_event_t event;
            snd_seq_ev_clear(&event);
            // Controllers go first: this lifts a held sustain pedal, which could otherwise keep
            // notes sounding after the notes-off.
            snd_seq_ev_set_controller(&event, channel, 121, 0);  // reset all controllers
            Output(event);
            snd_seq_ev_set_controller(&event, channel, 123, 0);  // all notes off
            Output(event);
        }
    }

    void Close() override {
        snd_seq_close(m_seq);
        m_seq = nullptr;
    }

private:
    void Output(snd_seq_event_t& event) {
        snd_seq_ev_set_source(&event, m_ownPort);
        // Addressed to the subscribers of our port, which is how the event reaches the port
        // connected in Open. Direct means no queue, and output_direct skips the output buffer, so
        // nothing needs draining.
        snd_seq_ev_set_subs(&event);
        snd_seq_ev_set_direct(&event);
        snd_seq_event_output_direct(m_seq, &event);
    }

    int m_client;
    int m_port;
    std::string m_name;
    snd_seq_t* m_seq = nullptr;
    int m_ownPort = -1;
};

}  // namespace

std::vector<std::shared_ptr<MidiOutputDevice>> AlsaSequencerPorts() {
    SilenceAlsa();
    std::vector<std::shared_ptr<MidiOutputDevice>> ports;
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) return ports;
    snd_seq_client_info_t* client;
    snd_seq_port_info_t* port;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    constexpr unsigned kWanted = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    // The query looks for the next client above the given number, so -1 starts before the first;
    // the port query below works alike.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client);
        if (clientId == SND_SEQ_CLIENT_SYSTEM) continue;
        snd_seq_port_info_set_client(port, clientId);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            // Both wanted bits must be set; a port that can be written but not subscribed to is
            // passed over.
            if ((caps & kWanted) != kWanted || (caps & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
            // The name is copied into a string here, since the next query overwrites the port info
            // it points into.
            ports.push_back(std::make_shared<AlsaPort>(clientId, snd_seq_port_info_get_port(port),
                                                       snd_seq_port_info_get_name(port)));
        }
    }
    snd_seq_close(seq);
    return ports;
}

}  // namespace platform::posix
