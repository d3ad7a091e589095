// M on the coloring screen says what it did without words: a note over the
// page for about 2 seconds, crossed out when the music went off, and then the
// page as it was.
#include <string>

#include "app/grown_up_settings.h"
#include "app/music_switch.h"
#include "platform/ui/window_queries.h"
#include "tests/app/running_program.h"
#include "tests/support/resource_bitmap.h"

namespace {

class MusicSwitchPicture : public RunningProgram {
protected:
    void StartColoring(int musicVolume = 100) {
        GrownUpSettings settings;
        settings.musicVolume = musicVolume;
        UseGrownUpSettings(settings);
        Start();
        EnterColoring();
    }

    // Which message the middle of the drawing area shows; "" for neither.
    static std::string Showing() {
        for (const char* name : {"MusicOnMsg", "MusicOffMsg"}) {
            const platform::Framebuffer picture = ResourceBitmap(name);
            const int left = (90 + 934 - picture.width) / 2, top = (90 + 678 - picture.height) / 2;
            int differ = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x)
                    differ += platform::ui::Screen().At(left + x, top + y) != picture.At(x, y);
            if (differ == 0) return name;
        }
        return "";
    }
};

TEST_F(MusicSwitchPicture, MShowsANoteForAboutTwoSecondsCrossedOutWhenTheMusicGoesOff) {
    StartColoring();
    const platform::Framebuffer before = platform::ui::Screen();
    Key('M', 'm');
    EXPECT_FALSE(MusicSwitchedOn());
    EXPECT_EQ(Showing(), "MusicOffMsg");
    Wait(1900);
    EXPECT_EQ(Showing(), "MusicOffMsg");
    Wait(200);
    EXPECT_EQ(Showing(), "");
    EXPECT_TRUE(platform::ui::Screen().pixels == before.pixels) << "the page as it was";

    Key('M', 'm');
    EXPECT_TRUE(MusicSwitchedOn());
    EXPECT_EQ(Showing(), "MusicOnMsg");
    // A second M while the note is up shows the new state, for its own 2 seconds.
    Wait(1000);
    Key('M', 'm');
    EXPECT_EQ(Showing(), "MusicOffMsg");
    Wait(1900);
    EXPECT_EQ(Showing(), "MusicOffMsg");
    Wait(200);
    EXPECT_EQ(Showing(), "");
}

TEST_F(MusicSwitchPicture, WithTheVolumeAtNoughtMShowsTheMusicStaysOff) {
    StartColoring(0);
    Key('M', 'm');
    EXPECT_EQ(Showing(), "MusicOffMsg");
}

TEST_F(MusicSwitchPicture, OnTheIntroScreenMSwitchesWithoutAPicture) {
    Start();
    const platform::Framebuffer before = platform::ui::Screen();
    Key('M', 'm');
    EXPECT_FALSE(MusicSwitchedOn());
    EXPECT_TRUE(platform::ui::Screen().pixels == before.pixels);
}

}  // namespace
