// Ctrl+Z and Ctrl+Y in the running program: fills and Clears taken back and
// put back step by step, shown at once and silently, the history kept with
// each page across page turns, and the page file written as usual when the
// page is left.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "page/background_save.h"
#include "page/page_changes.h"
#include "tests/page/fill_page_fixture.h"

namespace {

using namespace page_file_bytes;

constexpr uint8_t kBlank = 225;
constexpr uint8_t kFill = 29;  // currentColor at start

// A step has to bring back the blank mark as well as the pixels, so the two are compared together.
struct PageState {
    Bytes pixels;
    uint16_t blank;
    bool operator==(const PageState&) const = default;
};

class UndoRedo : public PageAnimationTest {
protected:
    // Takes a copy, so later fills leave a kept state alone. A page must be loaded, since the
    // pointer is used unchecked.
    static PageState Now() {
        const BYTE* p = GetLoadPages().m_lpDib.get();
        return PageState{Bytes(p, p + kPixels), GetLoadPages().IsPageBlank()};
    }

    // Holds Ctrl, and Shift if asked, around the key press, then lets the program handle the
    // queued events in Idle. The modifiers must go down before the key and come up after it for it
    // to count as a combination.
    void Modified(UINT key, bool shift = false) {
        platform::InputEvent e;
        e.type = platform::InputEvent::Type::KeyDown;
        e.virtualKey = VK_CONTROL;
        Screen().Inject(e);
        if (shift) {
            e.virtualKey = VK_SHIFT;
            Screen().Inject(e);
        }
        Screen().PressKey(key);
        // The event still names the last modifier pressed, so Shift is let go before Ctrl.
        e.type = platform::InputEvent::Type::KeyUp;
        Screen().Inject(e);
        e.virtualKey = VK_CONTROL;
        Screen().Inject(e);
        Idle();
    }
    void Undo() { Modified('Z'); }
    void Redo() { Modified('Y'); }

    // Packs a palette entry the way the screen stores a pixel: red 255, green 128, blue 0 gives
    // 0xFF8000.
    static uint32_t Colour(uint8_t index) {
        const RGBQUAD& c = GetLoadPages().m_bmp.bmiColors[index];
        return (uint32_t{c.rgbRed} << 16) | (uint32_t{c.rgbGreen} << 8) | c.rgbBlue;
    }
    static uint32_t ScreenAtPage(int x, int y) { return platform::ui::Screen().At(x + kPageOrigin, y + kPageOrigin); }

    static Bytes SavedPixels(int page) {
        const Bytes file = ReadBytes(platform::NativePath(pageFileNames[page]));
        // A file with nothing after its headers gives no pixels, so a comparison fails instead of
        // reading past the end.
        return file.size() > kPageHeadersSize ? Bytes(file.begin() + kPageHeadersSize, file.end()) : Bytes();
    }
};

TEST_F(UndoRedo, FillsAndAClearGoBackAndForthStepByStepAtOnceAndSilently) {
    StartOn(TwoBoxes);
    const PageState start = Now();
    PressPage(20, 20);
    const PageState oneFill = Now();
    PressPage(120, 120);
    const PageState twoFills = Now();
    Key('C', 'c');
    const PageState cleared = Now();
    // The Clear sets the blank mark, which the steps below must take back and put back with the
    // pixels.
    ASSERT_EQ(cleared.blank, 1);
    ASSERT_NE(oneFill, start);
    ASSERT_NE(twoFills, oneFill);
    // The fills and the Clear may have made sounds; only those of undo and redo are to be judged.
    platform::headless::TheRecordedSounds().Clear();

    struct Step {
        bool back;  // Ctrl+Z, else Ctrl+Y
        const PageState* shows;
        uint32_t at120;  // the second box on the screen
    };
    // There are three steps of history. The fourth undo finds nothing left and stays at the start,
    // and the fourth redo stays at the cleared page. The second box shows the fill colour only in
    // twoFills.
    const Step steps[] = {
        {true, &twoFills, Colour(kFill)},   {true, &oneFill, Colour(kBlank)},
        {true, &start, Colour(kBlank)},     {true, &start, Colour(kBlank)},
        {false, &oneFill, Colour(kBlank)},  {false, &twoFills, Colour(kFill)},
        {false, &cleared, Colour(kBlank)},  {false, &cleared, Colour(kBlank)},
    };
    int n = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        step.back ? Undo() : Redo();
        EXPECT_TRUE(Now() == *step.shows);
        EXPECT_EQ(ScreenAtPage(120, 120), step.at120) << "shown at once";
        // The first box is checked against the page in memory, so screen and page must agree at
        // every step.
        EXPECT_EQ(ScreenAtPage(20, 20), Colour(Now().pixels[Offset(20, 20)]));
    }
    EXPECT_TRUE(SoundsPlayed().empty()) << "undo and redo make no sound";

    // Ctrl+Shift+Z puts back too; and a Clear taken back can be cleared again.
    Undo();
    // Two undos lead from the cleared page to oneFill, so the two Ctrl+Shift+Z below pass through
    // twoFills back to cleared.
    Undo();
    Modified('Z', true);
    EXPECT_TRUE(Now() == twoFills);
    Modified('Z', true);
    EXPECT_TRUE(Now() == cleared);
    Undo();
    ASSERT_EQ(Now().blank, 0);
    Key('C', 'c');
    EXPECT_TRUE(Now() == cleared) << "the page is no longer blank after undoing its Clear";
}

TEST_F(UndoRedo, NothingToUndoOrRedoChangesNothingAndIsSilent) {
    StartOn(TwoBoxes);
    const PageState start = Now();
    const int presents = PresentsDuring([&] {
        Undo();
        Redo();
    });
    EXPECT_TRUE(Now() == start);
    EXPECT_EQ(presents, 0) << "nothing drawn";
    EXPECT_TRUE(SoundsPlayed().empty());
    // A press that fills nothing makes no step either.
    PressPage(10, 10);
    // The press at (10, 10) landed on the first box's outline.
    Undo();
    EXPECT_TRUE(Now() == start);
    // Z alone, and Ctrl+Z on the intro screen, do nothing.
    PressPage(20, 20);
    const PageState filled = Now();
    // One fill is waiting to be undone here, so a Z that worked without Ctrl would change the
    // page.
    Key('Z', 'z');
    EXPECT_TRUE(Now() == filled);
}

TEST_F(UndoRedo, ANewFillAfterAnUndoDropsWhatCouldBePutBack) {
    StartOn(TwoBoxes);
    PressPage(20, 20);
    Undo();
    PressPage(120, 120);
    const PageState secondOnly = Now();
    // The fill of the second box started a new line of history from the blank start, so the undone
    // first fill can no longer be put back.
    Redo();
    EXPECT_TRUE(Now() == secondOnly);
    EXPECT_EQ(ThePageChanges().StepsToRedo(0), 0u);
    EXPECT_EQ(ThePageChanges().StepsToUndo(0), 1u);
}

TEST_F(UndoRedo, EachPageKeepsItsHistoryAcrossPageTurnsAndIsSavedAsLeft) {
    StartOn(TwoBoxes);
    Bytes other(kPixels);
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) other[Offset(x, y)] = TwoBoxes(x, y);
    // Page 1 gets the same boxes, and its file is written before the first turn to it, which is
    // when it is read.
    ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[1]), EightBitPage(other, OwnColourTable())));
    const PageState start = Now();
    PressPage(20, 20);
    PressPage(120, 120);
    const PageState twoFills = Now();

    Key(VK_DOWN);
    ASSERT_EQ(GetPageCounter().GetPageNumber(), 1);
    EXPECT_EQ(SavedPixels(0), twoFills.pixels) << "saved as usual when left";
    const PageState page1 = Now();
    // Page 0 has two steps at this point; an undo that took one of them would show on page 1.
    Undo();
    EXPECT_TRUE(Now() == page1) << "page 1 has no steps of its own yet";
    PressPage(120, 120);
    const PageState page1Filled = Now();

    Key(VK_UP);
    ASSERT_EQ(GetPageCounter().GetPageNumber(), 0);
    // Page 0 was read from its file again on the way back. What was read equals what was left, so
    // its steps still fit.
    Undo();
    Undo();
    EXPECT_TRUE(Now() == start) << "page 0's steps, after it was saved and read back";
    Key(VK_DOWN);
    EXPECT_EQ(SavedPixels(0), start.pixels) << "the page undone is what is saved when it is left";
    Undo();
    EXPECT_TRUE(Now() == page1);
    Redo();
    EXPECT_TRUE(Now() == page1Filled);
    Key(VK_UP);
    // The redo steps outlive leaving the page as well: page 0 was saved undone, left and read back
    // before this.
    Redo();
    Redo();
    EXPECT_TRUE(Now() == twoFills);
}

TEST_F(UndoRedo, StepsOfAPageThatChangedOnDiskAreForgotten) {
    StartOn(TwoBoxes);
    PressPage(20, 20);
    // The fill's own save first, so that it cannot land on the file replaced below.
    WaitForBackgroundSaves();
    // The child's page file replaced behind the program, then read again.
    Bytes replaced(kPixels, kBlank);
    ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[0]), EightBitPage(replaced, OwnColourTable())));
    ASSERT_EQ(GetLoadPages().LoadCOL(pageFileNames[0]), 1);
    const PageState read = Now();
    Undo();
    EXPECT_TRUE(Now() == read) << "the old steps would paint the wrong page";
    EXPECT_EQ(ThePageChanges().StepsToUndo(0), 0u);
}

// The history on its own: bounded in steps and in memory.
class PageChangesBounds : public ::testing::Test {
protected:
    // Builds a page without any file: only the size and the pixels are set. The pixels start at 0,
    // the colour that the tests expect after undoing.
    void SetUp() override {
        m_page.m_bmp.bmiHeader.biWidth = kPageWidth;
        m_page.m_bmp.bmiHeader.biHeight = kPageHeight;
        m_page.m_lpDib.reset(new BYTE[kPagePixels]());
    }
    // One Begin and End pair around a change makes one step. Begin has to come first, while the
    // page still holds the old pixels.
    void Change(const std::function<void(BYTE*)>& change) {
        m_changes.Begin(m_page, 0);
        change(m_page.m_lpDib.get());
        m_changes.End(m_page, 0);
    }
    LoadPages m_page;
    PageChanges m_changes;
};

TEST_F(PageChangesBounds, KeepsTheLatestTwentyStepsAPage) {
    // Each step paints a pixel of its own, so the pixels left at 7 tell which steps were dropped.
    for (int i = 0; i < 25; ++i) Change([i](BYTE* p) { p[i] = 7; });
    EXPECT_EQ(m_changes.StepsToUndo(0), PageChanges::kMostSteps);
    // Undo returns false once no step is left, which ends the loop.
    while (m_changes.Undo(m_page, 0)) {
    }
    // Of 25 steps the latest 20 remain. Undoing them sets pixels 5 to 24 back to 0, while pixels 0
    // to 4 keep their 7 because their steps are gone.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(m_page.m_lpDib[i], i < 5 ? 7 : 0) << i;
}

TEST_F(PageChangesBounds, TheLargestStepStillFitsAndIsUndone) {
    // Every pixel to a colour unlike its neighbours': the worst case for runs.
    Change([](BYTE* p) {
        // The values run from 1 to 200 and start over, so no pixel keeps its old 0 and none equals
        // the one beside it.
        for (size_t i = 0; i < kPagePixels; ++i) p[i] = static_cast<BYTE>(1 + i % 200);
    });
    ASSERT_EQ(m_changes.StepsToUndo(0), 1u);
    // The limit allows for going over kMostBytes by up to one page of pixels.
    EXPECT_LE(m_changes.Bytes(), PageChanges::kMostBytes + kPagePixels);
    ASSERT_TRUE(m_changes.Undo(m_page, 0));
    // A stride of 997 samples 498 pixels spread over the page.
    for (size_t i = 0; i < kPagePixels; i += 997) ASSERT_EQ(m_page.m_lpDib[i], 0) << i;
    // A second such step pushes the first out: memory stays bounded.
    ASSERT_TRUE(m_changes.Redo(m_page, 0));
    Change([](BYTE* p) {
        // Values 201 to 250 share none with the 1 to 200 already there, so every pixel changes
        // again; the third change, back to 1 to 100, does the same.
        for (size_t i = 0; i < kPagePixels; ++i) p[i] = static_cast<BYTE>(201 + i % 50);
    });
    Change([](BYTE* p) {
        for (size_t i = 0; i < kPagePixels; ++i) p[i] = static_cast<BYTE>(1 + i % 100);
    });
    // Three full-page steps were recorded, so a count below three means that the memory limit
    // dropped at least one.
    EXPECT_LT(m_changes.StepsToUndo(0), 3u);
    EXPECT_LE(m_changes.Bytes(), PageChanges::kMostBytes + kPagePixels);
}

TEST_F(PageChangesBounds, RunsAndGapsOfEveryLengthAroundAVarintByteComeBackExactly) {
    // Lengths at the edges of one and two 7-bit groups, as runs and as the gaps between them.
    const size_t lengths[] = {1, 127, 128, 129, 255, 256, 16383, 16384, 16385};
    for (const size_t length : lengths) {
        SCOPED_TRACE("length " + std::to_string(length));
        m_changes.Forget();
        std::fill(m_page.m_lpDib.get(), m_page.m_lpDib.get() + kPagePixels, BYTE{0});
        Change([length](BYTE* p) {
            std::fill(p + length, p + 2 * length, BYTE{5});      // a gap of `length`, a run of `length`
            std::fill(p + 3 * length, p + 3 * length + 1, BYTE{6});  // then the same gap again
        });
        const std::vector<BYTE> after(m_page.m_lpDib.get(), m_page.m_lpDib.get() + kPagePixels);
        ASSERT_TRUE(m_changes.Undo(m_page, 0));
        EXPECT_EQ(std::count(m_page.m_lpDib.get(), m_page.m_lpDib.get() + kPagePixels, BYTE{0}),
                  static_cast<std::ptrdiff_t>(kPagePixels));
        ASSERT_TRUE(m_changes.Redo(m_page, 0));
        EXPECT_TRUE(std::equal(after.begin(), after.end(), m_page.m_lpDib.get()));
    }
}

TEST_F(PageChangesBounds, ANestedChangeIsPartOfTheOuterOne) {
    m_changes.Begin(m_page, 0);
    m_page.m_lpDib[0] = 1;
    // This runs a whole Begin and End inside the open pair. The inner End must not close the step,
    // so a single undo takes back both pixels.
    Change([](BYTE* p) { p[1] = 2; });
    m_changes.End(m_page, 0);
    EXPECT_EQ(m_changes.StepsToUndo(0), 1u);
    ASSERT_TRUE(m_changes.Undo(m_page, 0));
    EXPECT_EQ(m_page.m_lpDib[0], 0);
    EXPECT_EQ(m_page.m_lpDib[1], 0);
}

}  // namespace
