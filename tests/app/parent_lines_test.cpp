// The lines a parent reads on stderr and from the page command come in the
// program's language, through the code that says them: a settings file's
// mistake, a command the program does not understand, a refused import with
// a count in the language's plural form, a song that cannot be played, and the
// about box's mode line.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/grown_up_settings.h"
#include "audio/midi_sequencer.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/notices_testing.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "resources/resource_pack.h"
#include "tests/import/page_command_fixture.h"
#include "tests/support/mode_lines.h"

namespace {

using namespace page_command_fixture;

class ParentLines : public PageCommand {
protected:
    void SetUp() override {
        PageCommand::SetUp();
        platform::headless::InstallBackends();
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
        platform::ResetNoticesForTesting();
        // One ring makes two regions: too few, which the refusal counts.
        WritePng("ring.png", Draw(400, 300, {{200, 150, 100, 3}}));
        std::ofstream("settings.conf") << "colour = red\n";
    }
    void TearDown() override {
        platform::UseLanguage("en");
        UseGrownUpSettings(GrownUpSettings{});
        PageCommand::TearDown();
    }

    // What a settings file with an unknown key makes the program say.
    static std::string SettingsLine() {
        std::string said;
        ReadGrownUpSettings({{"settings.conf", false}}, [&said](const std::string& line) { said += line; });
        return said;
    }
    std::string PageCommandLine(std::vector<std::string> args) {
        Run(std::move(args));
        return m_err;
    }
    static std::string MusicLine() {
        MidiSequencer sequencer;
        sequencer.LoadMidiFile("missing.mid");
        const std::vector<std::string> notices = platform::TakeNoticesForTesting();
        return notices.empty() ? "" : notices.front();
    }
    static std::string ModeLine() {
        const std::vector<std::string> lines = ModeLinesFor(false, 1, 1500);
        return lines.empty() ? "" : lines.front();
    }
};

TEST_F(ParentLines, EachKindOfLineIsSaidInTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* what;
        std::function<std::string()> said;
        const char* english;
        const char* translated;
    };
    const auto command = [this](std::vector<std::string> args) {
        return [this, args] { return PageCommandLine(args); };
    };
    const Case cases[] = {
        {"de", "an unknown settings key", SettingsLine, "unknown setting \"colour\" = \"red\"; ignored",
         "unbekannte Einstellung \"colour\" = \"red\"; übergangen"},
        {"fr", "an option the command does not know", command({"--import", "ring.png", "--page", "1", "--colour"}),
         "\"--colour\" is not something tintwell17 understands: use tintwell17 --import",
         "tintwell17 ne comprend pas « --colour » : utilisation : tintwell17 --import"},
        {"ja", "an import refused", command({"--import", "missing.png", "--page", "1"}),
         "tintwell17: there is no picture at missing.png.\n", "tintwell17: missing.png に絵がありません。\n"},
        {"pl", "a count in the second of three plural forms", command({"--import", "ring.png", "--page", "1"}),
         "ring.png gives only 2 regions to colour", "ring.png daje tylko 2 pola do kolorowania"},
        {"ar", "a count in the third of six plural forms", command({"--import", "ring.png", "--page", "1"}),
         "ring.png gives only 2 regions to colour", "ring.png لا تعطي إلا 2 منطقتين للتلوين"},
        {"ru", "the music file missing", MusicLine, "music: missing.mid cannot be played",
         "музыка: missing.mid не воспроизводится"},
        {"de", "the about box's mode line, with the language's decimal comma", ModeLine, "One switch, 1.5 s",
         "Ein Taster, 1,5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.what);
        ASSERT_TRUE(platform::UseLanguage("en"));
        platform::ResetNoticesForTesting();
        const std::string english = c.said();
        EXPECT_NE(english.find(c.english), std::string::npos) << english;
        ASSERT_TRUE(platform::UseLanguage(c.language));
        platform::ResetNoticesForTesting();
        const std::string translated = c.said();
        EXPECT_NE(translated.find(c.translated), std::string::npos) << translated;
    }
}

}  // namespace
