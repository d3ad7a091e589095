// The page on screen written soon after each fill, Clear and undo, with the
// bytes that the save on leaving writes, and no more than once a second.
#include <filesystem>

#include "app/page_autosave.h"
#include "page/background_save.h"
#include "platform/kernel/shown_file.h"
#include "tests/page/fill_page_fixture.h"

namespace {

using namespace page_file_bytes;

constexpr uint8_t kPaper = 225;
constexpr uint8_t kFill = 29;  // currentColor at start

class PageAutosave : public PageAnimationTest {
protected:
    static Bytes PageFile() {
        WaitForBackgroundSaves();
        return ReadBytes(platform::NativePath(pageFileNames[0]));
    }

    // The pixel at page point (x, y) in the page file's bytes.
    static uint8_t FilePixel(const Bytes& file, int x, int y) { return file[kPageHeadersSize + Offset(x, y)]; }
};

TEST_F(PageAutosave, FillClearAndUndoAreWrittenAsTheSaveOnLeavingWritesThem) {
    StartOn(TwoBoxes, 1);
    PressPage(20, 20);
    const Bytes afterFill = PageFile();
    EXPECT_EQ(FilePixel(afterFill, 20, 20), kFill) << "the fill is in the file at once";
    EXPECT_EQ(afterFill[kBlankAt], 0) << "and so is the page's colouring flag";
    platform::ReplaceLock replacing;
    EXPECT_EQ(replacing.Take(pageFileNames[0], 0), platform::ReplaceLock::Outcome::Shown)
        << "the new file is marked as the one on screen";

    Wait(kAutosaveGapMs);
    Key('C', 'c');
    const Bytes afterClear = PageFile();
    EXPECT_EQ(FilePixel(afterClear, 20, 20), kPaper);
    EXPECT_EQ(afterClear[kBlankAt], 1);

    Wait(kAutosaveGapMs);
    platform::InputEvent control;
    control.type = platform::InputEvent::Type::KeyDown;
    control.virtualKey = VK_CONTROL;
    Screen().Inject(control);
    Key('Z');
    control.type = platform::InputEvent::Type::KeyUp;
    Screen().Inject(control);
    Idle();
    EXPECT_EQ(PageFile(), afterFill) << "undo puts the fill back in the file too";

    Key('Q', 'q');
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(ReadBytes(platform::NativePath(pageFileNames[0])), afterFill)
        << "the save on leaving writes the same bytes";
    EXPECT_FALSE(std::filesystem::exists(platform::NativePath(UnfinishedSavePath(pageFileNames[0]).c_str())));
}

TEST_F(PageAutosave, FillsInQuickSuccessionAreWrittenOnceTheSecondHasPassed) {
    StartOn(TwoBoxes, 1);
    PressPage(20, 20);
    PressPage(120, 120);
    Bytes file = PageFile();
    EXPECT_EQ(FilePixel(file, 20, 20), kFill);
    EXPECT_EQ(FilePixel(file, 120, 120), kPaper) << "the second fill waits for its second";
    Wait(kAutosaveGapMs);
    file = PageFile();
    EXPECT_EQ(FilePixel(file, 120, 120), kFill) << "and is written once it has passed";
}

TEST_F(PageAutosave, ATurnedPageIsSavedThenAndNotAgainByAWaitingAutosave) {
    StartOn(TwoBoxes, 1);
    PressPage(20, 20);
    PressPage(120, 120);
    Key(VK_NEXT);
    const Bytes left = PageFile();
    EXPECT_EQ(FilePixel(left, 120, 120), kFill) << "leaving the page saves both fills";
    const auto written = std::filesystem::last_write_time(platform::NativePath(pageFileNames[0]));
    Wait(2 * kAutosaveGapMs);
    WaitForBackgroundSaves();
    EXPECT_EQ(std::filesystem::last_write_time(platform::NativePath(pageFileNames[0])), written);
    EXPECT_EQ(ReadBytes(platform::NativePath(pageFileNames[1])).size(), left.size())
        << "the new page is whole on disk";
}

}  // namespace
