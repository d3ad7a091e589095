// Puts the program on the headless machine that the tests drive.
#include "platform/install/backends/headless/install_backends.h"

#include "platform/audio/backends/headless/headless_audio_output.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/gdi/backends/headless/block_text_rasterizer.h"
#include "platform/kernel/backends/headless/virtual_clock.h"
#include "platform/midi/backends/headless/recording_midi.h"
#include "platform/mmtimer/backends/headless/virtual_timer.h"
#include "platform/printing/backends/headless/recording_printers.h"
#include "platform/sound/backends/headless/recorded_sounds.h"

namespace platform::headless {

void InstallBackends() {
    InstallScreen(&TheHeadlessScreen());
    InstallClock(&TheVirtualClock());
    InstallTextRasterizer(&BlockTextRasterizer());
    for (audio::Sounds stream : {audio::Sounds::Music, audio::Sounds::Effects})
        audio::InstallAudioOutput(stream, &HeadlessAudio(stream));
    InstallMidiDevices(&HeadlessMidi());
    InstallTimerDriver(&VirtualTimer());
    sound::InstallSoundOutput(&TheRecordedSounds());
    printing::InstallPrinterDriver(&TheRecordingPrinters());
}

}  // namespace platform::headless
