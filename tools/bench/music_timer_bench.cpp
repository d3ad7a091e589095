// One timer period of the sequencer playing the shipped song: the walk over
// its tracks, the tick advance and the messages sent, on the virtual clock,
// so that only the work of OnTimer is timed.
#include <benchmark/benchmark.h>

#include <string>

#include "audio/midi_sequencer.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/mmtimer/timer_driver.h"
#include "tools/bench/stamping_midi_device.h"

namespace {

void MusicOnTimerPerPeriod(benchmark::State& state) {
    platform::headless::InstallBackends();
    platform::ResetTimers();
    StampingMidiDevices devices;
    platform::InstallMidiDevices(&devices);
    auto& clock = platform::headless::TheVirtualClock();
    {
        MidiSequencer sequencer;
        sequencer.OpenDevice(nullptr);
        const std::string path = std::string(TW_DATA_DIR) + "/tintwell17.mid";
        sequencer.LoadMidiFile(path.c_str());
        if (sequencer.Playing() != 1) {
            state.SkipWithError("the shipped song cannot be read");
            return;
        }
        devices.device->Take();
        for (auto _ : state) {
            clock.Advance(1);
            platform::RunDuePeriods(clock.NowMs() * 1000);
        }
        state.counters["messages/period"] =
            benchmark::Counter(static_cast<double>(devices.device->Take().size()) / state.iterations());
        sequencer.CloseDevice();
    }
    platform::InstallMidiDevices(nullptr);
    platform::headless::InstallBackends();
}

}  // namespace

BENCHMARK(MusicOnTimerPerPeriod)->Unit(benchmark::kNanosecond)->Iterations(86400 * 2);
