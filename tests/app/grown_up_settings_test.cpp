// The grown-ups' settings files: the user's file over the machine's, bad
// lines ignored with one line each naming the file, the line and the value,
// and files that are missing, empty, binary, huge or unreadable never
// stopping the start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/grown_up_settings.h"
#include "diag/printable_text.h"
#include "platform/audio/stream_volume.h"
#include "tests/support/scratch_folder.h"

namespace {

class SettingsFiles : public ::testing::Test {
protected:
    // Writing a name a second time replaces the file, which the loops below use to give each case
    // a new user.conf. Binary mode keeps carriage returns and zero bytes as they are given.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = m_folder.Path() + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    GrownUpSettings Read(const std::vector<SettingsFile>& files) {
        m_complaints.clear();
        return ReadGrownUpSettings(files, [this](const std::string& line) { m_complaints.push_back(line); });
    }

    // Settings put in use outlive the test that did it, so the defaults are put back after each
    // one.
    void TearDown() override { UseGrownUpSettings(GrownUpSettings{}); }

    ScratchFolder m_folder;
    std::vector<std::string> m_complaints;
};

bool operator==(const GrownUpSettings& a, const GrownUpSettings& b) {
    return a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume && a.lock == b.lock &&
           a.printing == b.printing && a.printIntervalSeconds == b.printIntervalSeconds && a.language == b.language;
}

TEST_F(SettingsFiles, EachSettingComesFromEitherFileAndTheUsersWins) {
    const std::string machine = Write("machine.conf",
                                      "# the machine's\n"
                                      "music_volume = 40\n"
                                      "effects_volume=30\n"
                                      "lock = on\n"
                                      "printing = off\n"
                                      "print_interval = 60\n");
    struct Case {
        const char* user;
        GrownUpSettings expected;
    };
    const Case cases[] = {
        {"", {40, 30, true, false, 60}},
        {"music_volume = 0\n", {0, 30, true, false, 60}},
        {"effects_volume = 100  # full\n", {40, 100, true, false, 60}},
        {"lock = off\r\n", {40, 30, false, false, 60}},
        {"  printing   =   On  \n", {40, 30, true, true, 60}},
        {"print_interval = 0", {40, 30, true, false, 0}},
        {"\xEF\xBB\xBFmusic_volume = 7\n", {7, 30, true, false, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const std::string user = Write("user.conf", c.user);
        EXPECT_TRUE(Read({machine, user}) == c.expected);
        EXPECT_TRUE(m_complaints.empty()) << m_complaints.front();
    }
    EXPECT_TRUE(Read({}) == GrownUpSettings{}) << "no files: the defaults";
    EXPECT_EQ(Read({machine, Write("user.conf", "language = de_AT.UTF-8\n")}).language, "de_AT.UTF-8")
        << "a language as a locale names it";
    EXPECT_TRUE(Read({Write("user.conf", "music_volume = 5\n"), machine}) == (GrownUpSettings{40, 30, true, false, 60}))
        << "the later file wins, whichever it is";
}

TEST_F(SettingsFiles, ABadLineIsIgnoredWithOneLineNamingFileLineAndValue) {
    struct Case {
        const char* line;
        const char* complaint;  // after "<file>:2: "
    };
    const Case cases[] = {
        {"music_volume = -5", "music_volume = \"-5\" is not a number from 0 to 100; ignored"},
        {"music_volume = 1000", "music_volume = \"1000\" is not a number from 0 to 100; ignored"},
        {"effects_volume = loud", "effects_volume = \"loud\" is not a number from 0 to 100; ignored"},
        {"effects_volume =", "effects_volume = \"\" is not a number from 0 to 100; ignored"},
        {"lock = yes", "lock = \"yes\" is not on or off; ignored"},
        {"printing = 1", "printing = \"1\" is not on or off; ignored"},
        {"print_interval = 99999999999", "print_interval = \"99999999999\" is not seconds from 0 to 86400; ignored"},
        {"session_minutes = 1441", "session_minutes = \"1441\" is not minutes from 0 to 1440; ignored"},
        {"Music_Volume = 10", "unknown setting \"Music_Volume\" = \"10\"; ignored"},
        {"volume = 10", "unknown setting \"volume\" = \"10\"; ignored"},
        {"lock on", "\"lock on\" is not a setting (key = value); ignored"},
        {"language = ../fr", "language = \"../fr\" is not a language code such as fr or pt_BR; ignored"},
        {"language = fr;rm", "language = \"fr;rm\" is not a language code such as fr or pt_BR; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = Write("user.conf", std::string("music_volume = 60\n") + c.line + "\n");
        const GrownUpSettings read = Read({path});
        EXPECT_TRUE(read == (GrownUpSettings{60, 100, false, true, 0})) << "the good line stays, the bad one is not used";
        ASSERT_EQ(m_complaints.size(), 1u);
        EXPECT_EQ(m_complaints[0], path + ":2: " + c.complaint);
    }
    // A bad value in the user's file leaves the machine's value standing.
    const std::string machine = Write("machine.conf", "effects_volume = 20\n");
    const std::string user = Write("user.conf", "effects_volume = 250\n");
    EXPECT_EQ(Read({machine, user}).effectsVolume, 20);
}

TEST_F(SettingsFiles, TheModesWithoutAMouseAndTheScanPace) {
    struct Case {
        const char* line;
        bool keyboard;
        int scanning;
        int scanMs;
        const char* complaint;  // after "<file>:1: ", or null
    };
    const Case cases[] = {
        {"", false, 0, 1500, nullptr},
        {"keyboard = on", true, 0, 1500, nullptr},
        {"scanning = 1", false, 1, 1500, nullptr},
        {"scanning = 2", false, 2, 1500, nullptr},
        {"scan_seconds = 0.5", false, 0, 500, nullptr},
        {"scan_seconds = 10", false, 0, 10000, nullptr},
        {"scan_seconds = 2.25", false, 0, 2250, nullptr},
        {"keyboard = yes", false, 0, 1500, "keyboard = \"yes\" is not on or off; ignored"},
        {"scanning = 3", false, 0, 1500, "scanning = \"3\" is not 0, 1 or 2; ignored"},
        {"scan_seconds = 0.4", false, 0, 1500, "scan_seconds = \"0.4\" is not seconds from 0.5 to 10; ignored"},
        {"scan_seconds = 10.001", false, 0, 1500, "scan_seconds = \"10.001\" is not seconds from 0.5 to 10; ignored"},
        {"scan_seconds = 1.", false, 0, 1500, "scan_seconds = \"1.\" is not seconds from 0.5 to 10; ignored"},
        {"scan_seconds = 1,5", false, 0, 1500, "scan_seconds = \"1,5\" is not seconds from 0.5 to 10; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = Write("user.conf", std::string(c.line) + "\n");
        const GrownUpSettings read = Read({path});
        EXPECT_EQ(read.keyboard, c.keyboard);
        EXPECT_EQ(read.scanning, c.scanning);
        EXPECT_EQ(read.scanMs, c.scanMs);
        if (c.complaint) {
            ASSERT_EQ(m_complaints.size(), 1u);
            EXPECT_EQ(m_complaints[0], path + ":1: " + c.complaint);
        } else {
            EXPECT_TRUE(m_complaints.empty());
        }
    }
}

TEST_F(SettingsFiles, FilesThatCannotServeAreSkippedWithOneLineAtMost) {
    mkdir((m_folder.Path() + "/a-folder").c_str(), 0700);
    // An array, not a pointer, so that sizeof counts past the zero byte in the middle; the case
    // below takes off 1 for the terminating zero.
    const char binary[] = "music_volume = 0\n\0\x01\x02 lock = on";
    std::string manyMistakes;
    for (int i = 0; i < 500; ++i) manyMistakes += "nonsense\n";
    struct Case {
        const char* what;
        std::string path;
        size_t complaints;
    };
    // The binary and the huge file both begin with music_volume = 0, so using even a part of them
    // would show as 0 in place of 30. The huge one is 17 + 70 * 1024 = 71697 bytes long. The last
    // case has 500 bad lines but expects 20 + 1 = 21 complaints.
    const Case cases[] = {
        {"missing", m_folder.Path() + "/none.conf", 0},
        {"in a missing folder", m_folder.Path() + "/no/such/settings.conf", 0},
        {"empty", Write("empty.conf", ""), 0},
        {"only comments", Write("comments.conf", "# music_volume = 0\n\n   # lock = on\n"), 0},
        {"binary", Write("binary.conf", std::string(binary, sizeof binary - 1)), 1},
        {"huge", Write("huge.conf", "music_volume = 0\n" + std::string(70 * 1024, '#')), 1},
        {"a folder, which cannot be read", m_folder.Path() + "/a-folder", 1},
        {"every line wrong: twenty lines and one to say there are more", Write("wrong.conf", manyMistakes), 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The good file is read first, so anything taken from the file under test would override
        // it.
        const std::string good = Write("good.conf", "music_volume = 30\n");
        EXPECT_TRUE(Read({good, c.path}) == (GrownUpSettings{30, 100, false, true, 0}))
            << "the other file's settings stand";
        EXPECT_EQ(m_complaints.size(), c.complaints);
        // rfind with position 0 tests for a prefix: it gives 0 only when the line begins with the
        // path.
        for (const std::string& line : m_complaints) EXPECT_EQ(line.rfind(c.path, 0), 0u) << line;
    }
}

TEST_F(SettingsFiles, WhateverTheFileHoldsEachComplaintIsOnePrintableLine) {
    std::mt19937 random(17);
    std::string noise;
    while (noise.size() < 4000)
        if (const char c = static_cast<char>(random() % 255 + 1); c != '#') noise += c;
    const std::vector<std::string> texts = {
        noise,
        "music_volume = \x1b]0;owned\x07\x1b[2J\n",
        "lock = \xC2\x9B" "31m on\n",
        "\xFF\xFE = \xC3\x28\n",
        "language = " + std::string(5000, 'x') + "\r\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(PrintableText(text, 40));
        Read({Write("odd.conf", text)});
        EXPECT_FALSE(m_complaints.empty());
        for (const std::string& line : m_complaints) {
            EXPECT_EQ(PrintableText(line, SIZE_MAX), line) << "nothing a terminal would act on";
            EXPECT_LT(line.size(), 400u);
        }
    }
    Read({Write("accents.conf", "langue = fran\xC3\xA7" "ais\n")});
    ASSERT_EQ(m_complaints.size(), 1u);
    EXPECT_NE(m_complaints[0].find("\"langue\" = \"fran\xC3\xA7" "ais\""), std::string::npos) << "UTF-8 stays as it is";

    mkdir((m_folder.Path() + "/folder.conf").c_str(), 0700);
    Read({m_folder.Path() + "/folder.conf"});
    ASSERT_EQ(m_complaints.size(), 1u);
    EXPECT_NE(m_complaints[0].find("is a folder, not a settings file"), std::string::npos) << m_complaints[0];
}

TEST_F(SettingsFiles, MachineFilesComeFirstThenTheUsersUnderXdgConfigHomeOrHome) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedDirs = std::getenv("XDG_CONFIG_DIRS");
    const char* savedHome = std::getenv("HOME");
    const std::string config = savedConfig ? savedConfig : "", dirs = savedDirs ? savedDirs : "",
                      home = savedHome ? savedHome : "";
    auto paths = [] {
        std::vector<std::string> paths;
        for (const SettingsFile& file : GrownUpSettingsFiles()) paths.push_back(file.path);
        return paths;
    };
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    setenv("HOME", "/home/kid", 1);
    unsetenv("XDG_CONFIG_DIRS");
    std::vector<SettingsFile> files = GrownUpSettingsFiles();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].path.substr(files[0].path.size() - 15), "tintwell17.conf") << "the compiled-in file first";
    EXPECT_EQ(files[1].path, "/etc/xdg/tintwell17/settings.conf") << "XDG's default folder";
    EXPECT_EQ(files[2].path, "/cfg/tintwell17/settings.conf");
    EXPECT_TRUE(files[0].machineWide && files[1].machineWide && !files[2].machineWide);

    setenv("XDG_CONFIG_DIRS", "/site:relative/skipped::/vendor", 1);
    const std::vector<std::string> listed = paths();
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 1, listed.end() - 1),
              (std::vector<std::string>{"/vendor/tintwell17/settings.conf", "/site/tintwell17/settings.conf"}))
        << "the first folder of the list is read last, so it wins";
    setenv("XDG_CONFIG_DIRS", "", 1);
    EXPECT_EQ(paths()[1], "/etc/xdg/tintwell17/settings.conf") << "an empty list is no list";

    setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(paths().back(), "/home/kid/.config/tintwell17/settings.conf");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_TRUE(GrownUpSettingsFiles().back().machineWide) << "no home: the machine's files alone";
    auto restore = [](const char* name, const char* saved, const std::string& value) {
        if (saved) setenv(name, value.c_str(), 1);
        else unsetenv(name);
    };
    restore("XDG_CONFIG_HOME", savedConfig, config);
    restore("XDG_CONFIG_DIRS", savedDirs, dirs);
    restore("HOME", savedHome, home);
}

TEST_F(SettingsFiles, ALockedKeyKeepsTheMachineValueAndEachAttemptIsToldOnce) {
    const SettingsFile compiledIn{Write("tintwell17.conf",
                                        "music_volume = 40\n"
                                        "lock = on\n"
                                        "locked = music_volume, lock,printing , volume\n"
                                        "print_interval = 60  # after its own lock line, still its own\n"),
                                  true};
    const SettingsFile xdg{Write("xdg.conf",
                                 "effects_volume = 30\n"
                                 "locked = effects_volume\n"
                                 "music_volume = 90\n"),
                           true};
    EXPECT_TRUE(Read({compiledIn, xdg}) == (GrownUpSettings{40, 30, true, true, 60}));
    ASSERT_EQ(m_complaints.size(), 2u);
    EXPECT_EQ(m_complaints[0], compiledIn.path +
                                   ":3: locked = \"music_volume, lock,printing , volume\": unknown setting \"volume\" "
                                   "not locked");
    EXPECT_EQ(m_complaints[1], xdg.path + ":3: music_volume = \"90\": music_volume is locked by " + compiledIn.path +
                                   "; ignored")
        << "a later machine file is bound too";

    struct Case {
        const char* user;
        GrownUpSettings expected;
        const char* complaint;  // after "<user file>:1: ", or none
    };
    const Case cases[] = {
        {"music_volume = 0", {40, 30, true, true, 60}, "music_volume = \"0\": music_volume is locked by %c; ignored"},
        {"lock = off", {40, 30, true, true, 60}, "lock = \"off\": lock is locked by %c; ignored"},
        {"printing = off", {40, 30, true, true, 60}, "printing = \"off\": printing is locked by %c; ignored"},
        {"effects_volume = 100", {40, 30, true, true, 60},
         "effects_volume = \"100\": effects_volume is locked by %x; ignored"},
        {"print_interval = 0", {40, 30, true, true, 0}, nullptr},
        {"locked = print_interval\nprint_interval = 5", {40, 30, true, true, 5},
         "locked = \"print_interval\" counts only in a settings file for the whole machine; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const std::string user = Write("user.conf", c.user);
        EXPECT_TRUE(Read({compiledIn, xdg, user}) == c.expected);
        if (!c.complaint) {
            EXPECT_EQ(m_complaints.size(), 2u) << "only the machine files' own";
            continue;
        }
        ASSERT_EQ(m_complaints.size(), 3u);
        std::string complaint = user + ":1: " + c.complaint;
        if (const size_t at = complaint.find("%c"); at != std::string::npos) complaint.replace(at, 2, compiledIn.path);
        if (const size_t at = complaint.find("%x"); at != std::string::npos) complaint.replace(at, 2, xdg.path);
        EXPECT_EQ(m_complaints[2], complaint);
    }
}

TEST_F(SettingsFiles, TheVolumesBecomeTheStreamsGains) {
    using platform::audio::Sounds;
    struct Case {
        int percent;
        float gain;
    };
    // The gain is the square of the fraction: 50 percent gives 0.5 * 0.5 = 0.25, and 10 percent
    // gives 0.01.
    for (const Case& c : {Case{100, 1.0f}, Case{50, 0.25f}, Case{10, 0.01f}, Case{0, 0.0f}}) {
        GrownUpSettings settings;
        settings.musicVolume = c.percent;
        // Effects get the opposite percentage, so mixing up the two streams would show: with music
        // at 10, effects are at 90 and their gain is 0.81.
        settings.effectsVolume = 100 - c.percent;
        UseGrownUpSettings(settings);
        EXPECT_FLOAT_EQ(platform::audio::Volume(Sounds::Music), c.gain) << c.percent;
        const float other = (100 - c.percent) / 100.0f;
        EXPECT_FLOAT_EQ(platform::audio::Volume(Sounds::Effects), other * other) << c.percent;
    }
}

}  // namespace
