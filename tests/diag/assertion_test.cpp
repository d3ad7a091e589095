// The assertion box: a beep, the box naming the check, and the program goes
// on whichever button is pressed.
#include <gtest/gtest.h>

#include <thread>

#include "diag/assertion.h"
#include "platform/display/backends/headless/headless_screen.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_system_testing.h"
#include "platform/ui/ui.h"

namespace {

// Shows the assertion box on the headless screen and answers it once with Return and once with
// Escape. ReportAssertion blocks until the box is answered, so it runs on its own thread while the
// test thread reads the box and presses the key. The screen and window system are reset before
// each key.
TEST(Assertion, BoxNamesTheCheckAndEitherButtonContinues) {
    platform::headless::InstallBackends();
    auto& screen = platform::headless::TheHeadlessScreen();
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        screen.Reset();
        platform::ui::ResetWindowSystem();
        bool returned = false;
        std::thread caller([&returned] {
            ReportAssertion("DeleteObject ( HBMSave )", "Drawbrdr", 57);
            returned = true;
        });
        ASSERT_TRUE(screen.WaitUntilIdle());
        HWND box = platform::ui::FindTopLevelWindow("ASSERTION FAILURE");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(platform::ui::MessageBoxText(box),
                  "at line 57 in file Drawbrdr: \"DeleteObject ( HBMSave )\": OK to continue.");
        EXPECT_EQ(screen.BeepCount(), 1);
        screen.PressKey(key);
        // The join comes before the flag is read: it orders the two threads, so the plain bool
        // needs no lock.
        caller.join();
        EXPECT_TRUE(returned);
        EXPECT_EQ(platform::ui::FindTopLevelWindow("ASSERTION FAILURE"), nullptr);
    }
    platform::ui::ResetWindowSystem();
}

}  // namespace
