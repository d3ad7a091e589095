// A child's pressing at random on the whole program, fixed seed: clicks all
// over the screen and the keys, many landing in the middle of a fill or a
// Clear. The program stays up throughout, and afterwards every page loads.
#include <filesystem>
#include <random>

#include "page/load_pages.h"
#include "page/modal_work.h"
#include "page/page_counter.h"
#include "screen/control_tables.h"
#include "tests/app/running_program.h"

namespace {

constexpr int kActions = 3000;

class RandomInput : public RunningProgram {
protected:
    // One press: mostly on the page and the controls, never on Quit (the
    // keys and the button would end the run early).
    void PressAtRandom(std::mt19937& random) {
        using T = platform::InputEvent::Type;
        static const UINT keys[] = {'C', 'I', 'P', 'M', VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_RETURN, VK_ESCAPE, VK_SPACE};
        const int kind = static_cast<int>(random() % 10);
        if (kind < 6) {
            RECT quit{};
            GetWindowRect(mainButtons[1].window, &quit);
            int x = 0, y = 0;
            do {
                x = static_cast<int>(random() % 1024);
                y = static_cast<int>(random() % 768);
            } while (x >= quit.left - 2 && x < quit.right + 2 && y >= quit.top - 2 && y < quit.bottom + 2);
            Screen().Click(x, y);
        } else if (kind < 9) {
            const UINT key = keys[random() % std::size(keys)];
            const uint32_t character = key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key == VK_RETURN ? '\r' : 0;
            Screen().PressKey(key, character);
        } else {
            // Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z.
            const bool shift = random() % 3 == 0;
            const UINT key = shift || random() % 2 ? 'Z' : 'Y';
            Screen().Inject(platform::InputEvent{T::KeyDown, 0, 0, 1, VK_CONTROL});
            if (shift) Screen().Inject(platform::InputEvent{T::KeyDown, 0, 0, 1, VK_SHIFT});
            Screen().PressKey(key);
            if (shift) Screen().Inject(platform::InputEvent{T::KeyUp, 0, 0, 1, VK_SHIFT});
            Screen().Inject(platform::InputEvent{T::KeyUp, 0, 0, 1, VK_CONTROL});
        }
    }
};

TEST_F(RandomInput, ThousandsOfPressesLeaveTheProgramUpAndEveryPageWhole) {
    std::filesystem::copy(std::string(TW_DATA_DIR) + "/SaveTW17", "SaveTW17");
    Start();
    EnterColoring();
    std::mt19937 random(24);
    std::mt19937 duringWaves(17);
    int pressedDuringWaves = 0;
    // Presses given while a wave runs, as a child keeps clicking.
    Clock().SetSleepObserver([&](uint32_t) {
        if (!ModalWork::Running() || duringWaves() % 8) return;
        ++pressedDuringWaves;
        PressAtRandom(duringWaves);
    });
    for (int action = 0; action < kActions; ++action) {
        ASSERT_FALSE(m_exited) << "the program ended after " << action << " presses";
        PressAtRandom(random);
        // Now and then time passes and the program settles; otherwise the
        // presses pile up behind each other.
        if (random() % 3 == 0) {
            Screen().AdvanceTime(static_cast<uint32_t>(random() % 700));
            Idle();
        }
    }
    Clock().SetSleepObserver({});
    Idle();
    EXPECT_GT(pressedDuringWaves, 100);
    ASSERT_FALSE(m_exited);

    // Out of any dialog, then closed as from outside.
    for (int i = 0; i < 3; ++i) Key(VK_ESCAPE);
    for (int i = 0; i < 4 && !m_exited; ++i) {
        Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
        Idle();
    }
    ASSERT_TRUE(m_exited);
    EXPECT_EQ(Finish(), 0);

    for (int page = 0; page < kPageCount; ++page) {
        SCOPED_TRACE(pageFileNames[page]);
        LoadPages loaded;
        EXPECT_EQ(loaded.LoadCOL(pageFileNames[page]), 1) << loaded.LastLoadFailure().why;
    }
    for (const auto& entry : std::filesystem::directory_iterator("SaveTW17"))
        EXPECT_NE(entry.path().extension(), ".bad") << entry.path() << ": a page that could not be read";
}

}  // namespace
