// Puts the program on the real machine: every service's real backend.
#include "platform/install/backends/sdl/install_backends.h"

#include "platform/audio/backends/sdl/sdl_audio_output.h"
#include "platform/display/backends/sdl/sdl_screen.h"
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"
#include "platform/kernel/backends/posix/steady_clock.h"
#include "platform/midi/backends/sdl/real_midi_devices.h"
#include "platform/mmtimer/backends/posix/timer_thread.h"
#include "platform/printing/backends/module/loaded_printer_driver.h"
#include "platform/sound/stream_sound_output.h"

namespace platform::sdl {

void InstallBackends() {
    RouteCloseSignals();
    InstallScreen(&TheSdlScreen());
    InstallClock(&posix::SteadyClock());
    InstallTextRasterizer(&TtfTextRasterizer());
    for (audio::Sounds stream : {audio::Sounds::Music, audio::Sounds::Effects})
        audio::InstallAudioOutput(stream, &SdlAudioOutput(stream));
    InstallMidiDevices(&RealMidiDevices());
    InstallTimerDriver(&posix::TimerThread());
    sound::InstallSoundOutput(&sound::TheStreamSoundOutput());
    printing::InstallPrinterDriver(&printing::LoadedPrinterDriver());
}

}  // namespace platform::sdl
