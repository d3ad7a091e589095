// What a grown-up may change: sound levels, the lock, printing, keyboard and
// switch use and the language, read at start from the machine's settings files
// and then the user's.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

constexpr int kLongestPrintIntervalSeconds = 24 * 60 * 60;

struct GrownUpSettings {
    int musicVolume = 100;    // 0 to 100; 0 keeps the music off
    int effectsVolume = 100;  // 0 to 100
    bool lock = false;        // keyboard held, Quit only by holding it
    bool printing = true;
    int printIntervalSeconds = 0;  // the least time between two prints
    int sessionMinutes = 0;        // the program ends itself after this long; 0 never
    bool keyboard = false;         // arrows move a highlight over the page's regions
    int scanning = 0;              // switches that drive the scanning highlight: 0, 1 or 2
    int scanMs = 1500;             // how long the scan stays on each choice with one switch
    std::string language = "";     // a code such as "fr" or "pt_BR"; empty: the environment's
};

// Told one line for each setting that was not taken, naming the file, the
// line and what was wrong.
using SettingsComplaint = std::function<void(const std::string&)>;

// A settings file, and whether it speaks for the whole machine: only such a
// file may lock settings against the files read after it.
struct SettingsFile {
    SettingsFile(std::string path_, bool machineWide_ = false) : path(std::move(path_)), machineWide(machineWide_) {}
    std::string path;
    bool machineWide;
};

// The order they are read in, a later file's setting winning: the
// compiled-in machine file, then tintwell17/settings.conf in each folder of
// $XDG_CONFIG_DIRS (/etc/xdg without it) from the last to the first, then
// the user's.
std::vector<SettingsFile> GrownUpSettingsFiles();

// The defaults, changed by each good `key = value` line of the files in
// order. `locked = KEY, KEY, ...` in a machine-wide file keeps those keys as
// they are at its end: a later file's line for one of them is ignored with a
// complaint. A missing file is no fault; an unreadable, binary or overlong
// one is ignored with one complaint.
GrownUpSettings ReadGrownUpSettings(const std::vector<SettingsFile>& files, const SettingsComplaint& complain);

// The settings of this run, and putting them in force (the sound levels at
// once, the rest where they act).
const GrownUpSettings& CurrentSettings();
void UseGrownUpSettings(const GrownUpSettings& settings);
