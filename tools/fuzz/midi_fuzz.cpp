// Fuzz target for ReadMidiFile and playback: whatever a file holds, the
// reader gives either a song of well-formed tracks or one of its messages and
// no track memory; a song that is read then plays for a while on the
// sequencer, which must never read outside a track's data.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "audio/midi_file.h"
#include "audio/midi_sequencer.h"
#include "platform/kernel/clock.h"
#include "platform/mmtimer/timer_driver.h"

namespace {

constexpr int kPeriods = 300;

std::string folder;
std::string inputPath;
uint64_t nowUs = 0;

// The sequencer's pauses pass at once; its timer runs when told.
class InstantClock final : public platform::Clock {
public:
    uint64_t NowMs() override { return nowUs / 1000; }
    void SleepMs(uint32_t ms) override { nowUs += uint64_t{ms} * 1000; }
    int64_t CalendarSeconds() override { return static_cast<int64_t>(nowUs / 1000000); }
};

class CountedTimer final : public platform::TimerDriver {
public:
    uint64_t NowUs() override { return nowUs; }
    void TimersChanged() override {}
};

InstantClock instantClock;
CountedTimer countedTimer;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "midi_fuzz: %s\n", what);
    abort();
}

bool IsReaderMessage(const char* message) {
    static constexpr const char* kMessages[] = {
        "File cannot be loaded for reading.",
        "Error encountered when reading the MIDI file header.",
        "Error encountered when reading the MIDI header chunk.",
        "The SMPTE time codes used in this file are not supported by this program.",
        "Error due to inconsistent information in MIDI header chunk.",
        "The format of this MIDI file is not supported by this program.",
        "Error encountered when allocating memory for this file.",
        "Error encountered when reading track chunk.",
    };
    for (const char* known : kMessages)
        if (std::strcmp(message, known) == 0) return true;
    return std::strncmp(message, "Error encountered in file: Track ", 33) == 0;
}

void RemoveFiles() {
    unlink(inputPath.c_str());
    rmdir(folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tw-midi-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("midi_fuzz: mkdtemp");
        abort();
    }
    folder = pattern;
    inputPath = folder + "/input.mid";
    atexit(RemoveFiles);
    platform::InstallClock(&instantClock);
    platform::InstallTimerDriver(&countedTimer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* input = std::fopen(inputPath.c_str(), "wb");
    Require(input != nullptr, "cannot write the input file");
    Require(std::fwrite(data, 1, size, input) == size && std::fclose(input) == 0, "cannot write the input file");

    MidiSong song;
    if (const char* problem = ReadMidiFile(inputPath.c_str(), song)) {
        Require(IsReaderMessage(problem), "a message that is not the reader's");
        Require(song.tracks == nullptr, "a refused file left track memory");
        return 0;
    }
    Require(song.format == 0 || song.format == 1, "a song of another format");
    Require(song.trackCount >= 0 && (song.trackCount == 0 || song.tracks != nullptr), "a song without its tracks");
    for (int i = 0; i < song.trackCount; ++i) {
        Require(song.tracks[i].data != nullptr && song.tracks[i].ticks >= 0, "a track without data or with ticks < 0");
    }
    FreeMidiSong(song);

    // No MIDI device is installed: the messages go nowhere, the walk runs.
    MidiSequencer sequencer;
    sequencer.LoadMidiFile(inputPath.c_str());
    for (int period = 0; period < kPeriods; ++period) {
        nowUs += 1000;
        platform::RunDuePeriods(nowUs);
    }
    sequencer.CloseDevice();
    return 0;
}
