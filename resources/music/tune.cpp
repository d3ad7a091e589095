// The tune: intro, a tune sung twice, a middle part, the tune again, and a
// short ending on the dominant that leads back into the intro when the song
// loops. 36 bars at 100 beats a minute: about 86 seconds.
#include "resources/music/tune.h"

namespace music {

namespace {

constexpr const char* kTuneChords = "C | G | Am | F | C | F | G | C";
constexpr const char* kTune =
    "C5e D5e E5q G5q E5q | D5q. C5e B4h | C5e D5e E5q A5q G5q | F5q E5q D5h | "
    "E5q G5e G5e A5q G5q | F5q A5e F5e E5q D5q | D5q E5e D5e C5q B4q | C5h. rq";
constexpr const char* kTuneIntoMiddle =
    "C5e D5e E5q G5q E5q | D5q. C5e B4h | C5e D5e E5q A5q G5q | F5q E5q D5h | "
    "E5q G5e G5e A5q G5q | F5q A5e F5e E5q D5q | D5q G5e F5e E5q D5q | C5h re G4e A4e B4e";

}  // namespace

const std::vector<Section>& Tune() {
    static const std::vector<Section> tune{
        {"intro", "C | G", "rw | rh. G4q", 72, false, false, false},
        {"tune", kTuneChords, kTune, 88, false, true, false},
        {"tune again", kTuneChords, kTuneIntoMiddle, 84, false, true, false},
        {"middle", "Am | F | C | G | Am | F | D7 | G",
         "C5q A4q E5h | F5q E5q C5h | G4q C5q E5q. D5e | D5h. rq | "
         "A4q C5q E5q A5q | A5q G5q F5q E5q | F#5q E5q D5q C5q | B4h D5q rq",
         80, true, true, false},
        {"tune last", kTuneChords, kTune, 90, true, true, false},
        {"ending", "F | G", "C5q A4q F4q A4q | G4h. rq", 76, false, false, true},
    };
    return tune;
}

}  // namespace music
