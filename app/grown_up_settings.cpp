// The settings files: one `key = value` a line, `#` starting a comment.
#include "app/grown_up_settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <string_view>

#include "diag/printable_text.h"
#include "platform/audio/stream_volume.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/translation.h"

namespace {

// A settings file is a few lines; anything this long is not one.
constexpr DWORD kLargestFile = 64 * 1024;
// A file full of mistakes gets this many lines on stderr, then one more.
constexpr int kMostComplaints = 20;
constexpr int kLongestSession = 24 * 60;
constexpr int kShortestScanMs = 500;
constexpr int kLongestScanMs = 10000;

#ifndef TW_MACHINE_SETTINGS
#define TW_MACHINE_SETTINGS "/etc/tintwell17.conf"
#endif

GrownUpSettings current;

// Loudness follows the ear more than the amplitude does: half way is a
// quarter of the amplitude, about half as loud.
float GainOf(int percent) {
    // 30 percent gives 0.3 * 0.3 = 0.09; 0 and 100 stay 0 and 1.
    const float share = static_cast<float>(percent) / 100.0f;
    return share * share;
}

// Returns a view into the caller's text, not a copy. The carriage return of a CRLF line counts as
// space and goes too.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Takes plain digits only, so signs, spaces and decimals are refused. Nine digits at most keep the
// value below 1,000,000,000, which an int holds without overflow. out changes only on success, so
// a bad value leaves the earlier setting in place.
bool Number(std::string_view text, int least, int most, int& out) {
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < least || value > most) return false;
    out = value;
    return true;
}

// Letter case does not matter: "ON" is taken, "yes" and "1" are not.
bool Switch(std::string_view text, bool& out) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != "on" && lower != "off") return false;
    out = lower == "on";
    return true;
}

// Seconds with up to three decimals, as milliseconds.
bool Milliseconds(std::string_view text, int least, int most, int& out) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view part = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (part.size() > 3 || (point != std::string_view::npos && part.empty())) return false;
    int seconds = 0, thousandths = 0;
    if (!Number(whole, 0, 1000, seconds)) return false;
    if (!part.empty() && !Number(part, 0, 999, thousandths)) return false;
    for (size_t i = part.size(); i < 3; ++i) thousandths *= 10;
    const int ms = seconds * 1000 + thousandths;
    if (ms < least || ms > most) return false;
    out = ms;
    return true;
}

// Letters, then letters, digits, '_', '-', '.' or '@' as in a locale's name ("pt_BR", "de_AT.UTF-8").
bool LanguageCode(std::string_view text, std::string& out) {
    if (text.empty() || text.size() > 32 || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '@') return false;
    }
    out = text;
    return true;
}

// Reads the file whole; false with why when it is there but cannot be had.
bool ReadWhole(const std::string& path, std::string& text, bool& missing, std::string& why) {
    missing = false;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        if (error == ERROR_ACCESS_DENIED && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
            (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0)
            why = N_("is a folder, not a settings file");
        else
            why = error == ERROR_ACCESS_DENIED ? N_("cannot be read (permission denied)") : N_("cannot be opened");
        return false;
    }
    text.assign(kLargestFile + 1, '\0');
    DWORD got = 0;
    bool ok = true;
    while (ok && got < text.size()) {
        DWORD read = 0;
        ok = ReadFile(file, text.data() + got, static_cast<DWORD>(text.size()) - got, &read, nullptr) != 0;
        if (ok && read == 0) break;
        got += read;
    }
    CloseHandle(file);
    if (!ok) {
        why = N_("cannot be read");
        return false;
    }
    if (got > kLargestFile) {
        why = N_("is larger than 64 KiB, so it is not a settings file");
        return false;
    }
    text.resize(got);
    if (text.find('\0') != std::string::npos) {
        why = N_("is not a text file");
        return false;
    }
    return true;
}

// Sets `key` from `value`; false for a key that is no setting. `taken`
// says whether the value was one the setting can have, `wanted` what it can.
bool Apply(GrownUpSettings& settings, const std::string& key, std::string_view value, bool& taken,
           const char*& wanted) {
    taken = true;
    wanted = "";
    if (key == "music_volume") {
        taken = Number(value, 0, 100, settings.musicVolume);
        wanted = N_("a number from 0 to 100");
    } else if (key == "effects_volume") {
        taken = Number(value, 0, 100, settings.effectsVolume);
        wanted = N_("a number from 0 to 100");
    } else if (key == "lock") {
        taken = Switch(value, settings.lock);
        // TRANSLATORS: on and off stay as they are: they are what is written in the file.
        wanted = N_("on or off");
    } else if (key == "printing") {
        taken = Switch(value, settings.printing);
        wanted = N_("on or off");
    } else if (key == "print_interval") {
        taken = Number(value, 0, kLongestPrintIntervalSeconds, settings.printIntervalSeconds);
        wanted = N_("seconds from 0 to 86400");
    } else if (key == "session_minutes") {
        taken = Number(value, 0, kLongestSession, settings.sessionMinutes);
        wanted = N_("minutes from 0 to 1440");
    } else if (key == "keyboard") {
        taken = Switch(value, settings.keyboard);
        wanted = N_("on or off");
    } else if (key == "scanning") {
        taken = Number(value, 0, 2, settings.scanning);
        wanted = N_("0, 1 or 2");
    } else if (key == "scan_seconds") {
        taken = Milliseconds(value, kShortestScanMs, kLongestScanMs, settings.scanMs);
        wanted = N_("seconds from 0.5 to 10");
    } else if (key == "language") {
        taken = LanguageCode(value, settings.language);
        wanted = N_("a language code such as fr or pt_BR");
    } else {
        return false;
    }
    return true;
}

// Text of the file in a complaint: it may hold anything, terminal escapes too.
std::string Quoted(std::string_view text) { return "\"" + PrintableText(text, 60) + "\""; }

// Each locked key and the file that locked it.
using LockedKeys = std::map<std::string, std::string>;

class FileReader {
public:
    FileReader(GrownUpSettings& settings, LockedKeys& lockedBy, const SettingsFile& file,
               const SettingsComplaint& complain)
        : m_settings(settings), m_lockedBy(lockedBy), m_path(file.path), m_machineWide(file.machineWide),
          m_complain(complain) {}

    void Line(int number, std::string_view line) {
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trimmed(line);
        if (line.empty()) return;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Complain(number, TranslatedWith("%s is not a setting (key = value); ignored", {Quoted(line)}));
            return;
        }
        const std::string key(Trimmed(line.substr(0, equals)));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        const std::string quoted = Quoted(value);
        if (key == "locked") {
            Lock(number, value);
            return;
        }
        // A lock binds every file read after the one that made it.
        if (const auto locked = m_lockedBy.find(key); locked != m_lockedBy.end() && locked->second != m_path) {
            Complain(number,
                     // TRANSLATORS: key, value, key again, and the settings file that locked it.
                     TranslatedWith("%s = %s: %s is locked by %s; ignored", {key, quoted, key, locked->second}));
            return;
        }
        bool taken = true;
        const char* wanted = "";
        if (!Apply(m_settings, key, value, taken, wanted)) {
            Complain(number, TranslatedWith("unknown setting %s = %s; ignored", {Quoted(key), quoted}));
            return;
        }
        // TRANSLATORS: key, value, and what the value may be, such as "a number from 0 to 100".
        if (!taken) Complain(number, TranslatedWith("%s = %s is not %s; ignored", {key, quoted, Translated(wanted)}));
    }

    // `locked = KEY, KEY, ...`: those keys keep the value they have by the
    // end of this file, whatever later files say.
    void Lock(int number, std::string_view list) {
        const std::string quoted = "locked = " + Quoted(list);
        if (!m_machineWide) {
            Complain(number,
                     TranslatedWith("%s counts only in a settings file for the whole machine; ignored", {quoted}));
            return;
        }
        while (!list.empty()) {
            const size_t comma = list.find(',');
            const std::string key(Trimmed(list.substr(0, comma)));
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
            if (key.empty()) continue;
            GrownUpSettings scratch;
            bool taken = true;
            const char* wanted = "";
            if (!Apply(scratch, key, "", taken, wanted)) {
                Complain(number, TranslatedWith("%s: unknown setting %s not locked", {quoted, Quoted(key)}));
                continue;
            }
            m_lockedBy.emplace(key, m_path);
        }
    }

    void Complain(int number, const std::string& what) {
        ++m_complaints;
        if (m_complaints <= kMostComplaints) m_complain(m_path + ":" + std::to_string(number) + ": " + what);
        else if (m_complaints == kMostComplaints + 1)
            m_complain(TranslatedWith("%s: further lines not shown", {m_path}));
    }

private:
    GrownUpSettings& m_settings;
    LockedKeys& m_lockedBy;
    const std::string& m_path;
    const bool m_machineWide;
    const SettingsComplaint& m_complain;
    int m_complaints = 0;
};

void ReadText(GrownUpSettings& settings, LockedKeys& lockedBy, const SettingsFile& file, std::string_view text,
              const SettingsComplaint& complain) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    FileReader reader(settings, lockedBy, file, complain);
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        reader.Line(++number, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string UserSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only absolute paths count: an empty or relative XDG_CONFIG_HOME falls through to HOME, and
    // with neither the result is empty and no user file is listed.
    if (config && config[0] == '/') return std::string(config) + "/tintwell17/settings.conf";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/tintwell17/settings.conf";
    return "";
}

// The folders of $XDG_CONFIG_DIRS, most important first; relative ones do
// not count, and without any the standard /etc/xdg.
std::vector<std::string> ConfigFolders() {
    std::vector<std::string> folders;
    const char* list = std::getenv("XDG_CONFIG_DIRS");
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    }
    if (folders.empty()) folders.emplace_back("/etc/xdg");
    return folders;
}

}  // namespace

std::vector<SettingsFile> GrownUpSettingsFiles() {
    std::vector<SettingsFile> files{{TW_MACHINE_SETTINGS, true}};
    // Read last, the first folder of the list wins.
    const std::vector<std::string> folders = ConfigFolders();
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        files.emplace_back(*folder + "/tintwell17/settings.conf", true);
    if (std::string user = UserSettingsFile(); !user.empty()) files.emplace_back(user);
    return files;
}

GrownUpSettings ReadGrownUpSettings(const std::vector<SettingsFile>& files, const SettingsComplaint& complain) {
    GrownUpSettings settings;
    LockedKeys lockedBy;
    for (const SettingsFile& file : files) {
        std::string text, why;
        bool missing = false;
        if (ReadWhole(file.path, text, missing, why)) ReadText(settings, lockedBy, file, text, complain);
        else if (!missing)
            // TRANSLATORS: the settings file, then what is wrong with it, such as "is not a text file".
            complain(TranslatedWith("%s: %s; its settings are not used", {file.path, Translated(why.c_str())}));
    }
    return settings;
}

const GrownUpSettings& CurrentSettings() { return current; }

void UseGrownUpSettings(const GrownUpSettings& settings) {
    current = settings;
    platform::audio::SetVolume(platform::audio::Sounds::Music, GainOf(settings.musicVolume));
    platform::audio::SetVolume(platform::audio::Sounds::Effects, GainOf(settings.effectsVolume));
}
