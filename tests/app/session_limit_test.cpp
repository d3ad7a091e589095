// session_minutes: when the time is up the page is saved, the goodbye screen
// shows and the program ends with 0, with or without the lock, on the intro
// screen too; nothing happens before.
#include <filesystem>

#include "app/grown_up_settings.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;

class SessionLimit : public RunningProgram {
protected:
    void Wait(uint32_t ms) {
        for (uint32_t waited = 0; waited < ms; waited += 1000) {
            Screen().AdvanceTime(1000);
            Idle();
        }
    }
};

TEST_F(SessionLimit, TheTimeUpSavesShowsTheGoodbyeAndEndsWithZeroWhateverTheLock) {
    struct Case {
        const char* what;
        bool lock;
        bool coloring;
    };
    const Case cases[] = {
        {"coloring", false, true},
        {"coloring with the lock", true, true},
        {"still on the intro screen", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::filesystem::create_directory("SaveTW17");
        const std::string file = platform::NativePath(pageFileNames[0]);
        ASSERT_TRUE(WriteBytes(file, EightBitPage(Bytes(kPixels, 225), OwnColourTable())));
        GrownUpSettings settings;
        settings.lock = c.lock;
        settings.sessionMinutes = 2;
        UseGrownUpSettings(settings);
        Start();
        if (c.coloring) {
            EnterColoring();
            // Colouring that only the end's own save can have written.
            GetLoadPages().m_lpDib[0] = 200;
        }
        Wait(2 * 60 * 1000 - 1000);
        EXPECT_EQ(endingScreenUp, 0) << "a second before the time is up, nothing shows";
        EXPECT_FALSE(m_exited);
        Wait(1000);
        PassEndingScreen();
        EXPECT_EQ(Finish(), 0);
        if (c.coloring) {
            EXPECT_EQ(ReadBytes(file)[kPageHeadersSize], 200) << "the page was saved";
        }
    }
}

TEST_F(SessionLimit, NoLimitByDefault) {
    Start();
    EnterColoring();
    Screen().AdvanceTime(24 * 60 * 60 * 1000);
    Idle();
    EXPECT_EQ(endingScreenUp, 0);
    EXPECT_FALSE(m_exited);
}

}  // namespace
