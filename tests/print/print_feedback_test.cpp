// The picture message after Print: a printer with a tick over the page for
// about 2 seconds when the job went out, with a cross when it could not (no
// printer, no default one, no print service, the job refused, or printing
// refused by the settings), none when the dialog was cancelled.
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>

#include "app/grown_up_settings.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "platform/kernel/native_path.h"
#include "platform/printing/backends/headless/recording_printers.h"
#include "tests/app/running_program.h"
#include "tests/support/page_file_bytes.h"
#include "tests/support/resource_bitmap.h"

namespace {

using namespace page_file_bytes;
using platform::headless::RecordingPrinters;
using Failure = RecordingPrinters::Failure;

// Runs the program up to its colouring page, presses P and compares the middle of the screen with
// the two message pictures and the bare page. SetUp writes a page of one flat colour before the
// program starts, so anything drawn over it stands out. Print answers the dialog if one opens,
// Showing classifies the pixels, and Wait moves time on in small steps so that the message can run
// out. The recording printers stand in for the real ones; they can be told to fail, and they keep
// the documents for checking.
enum class Shows { Tick, Cross, Page };

class PrintFeedback : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        Printers().Reset();
        std::filesystem::create_directory("SaveTW17");
        // Written before Start runs, with each pixel set to kPaper, so that the program has this
        // page to load.
        ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[0]),
                               EightBitPage(Bytes(kPixels, kPaper), OwnColourTable())));
    }
    void TearDown() override {
        RunningProgram::TearDown();
        Printers().Reset();
        // A test may have installed a null driver, which would otherwise stay for the next test.
        platform::printing::InstallPrinterDriver(&Printers());
    }

    // An index into the page's colour table, not a colour.
    static constexpr uint8_t kPaper = 225;
    static RecordingPrinters& Printers() { return platform::headless::TheRecordingPrinters(); }

    void StartColoring(const GrownUpSettings& settings = {}) {
        UseGrownUpSettings(settings);
        Start();
        EnterColoring();
    }

    // P; when the dialog opens, `answer` (Enter prints, Escape cancels).
    void Print(UINT answer = VK_RETURN) {
        Key('P', 'p');
        // An open dialog disables the main window. If it is still enabled the print was refused
        // outright, and a further key would go to the page instead.
        if (IsWindowEnabled(MainWindow())) return;  // no dialog came up
        Key(answer, answer == VK_RETURN ? '\r' : 0x1B);
    }

    // What the middle of the drawing area shows.
    static Shows Showing() {
        const platform::Framebuffer tick = ResourceBitmap("PrintSentMsg");
        const platform::Framebuffer cross = ResourceBitmap("PrintFailedMsg");
        EXPECT_EQ(tick.width, cross.width);
        // Centres the picture in the area from 90,90 to 934,678, whose middle is 512,384. Both
        // pictures are placed by the tick's size, and the check above covers their widths.
        const int left = (90 + 934 - tick.width) / 2, top = (90 + 678 - tick.height) / 2;
        int notTick = 0, notCross = 0, notPage = 0;
        const RGBQUAD paper = OwnColourTable()[kPaper];
        // Builds the framebuffer's 0xRRGGBB layout from the separate colour bytes.
        const uint32_t paperPixel = (uint32_t{paper.rgbRed} << 16) | (uint32_t{paper.rgbGreen} << 8) | paper.rgbBlue;
        for (int y = 0; y < tick.height; ++y) {
            for (int x = 0; x < tick.width; ++x) {
                const uint32_t on = platform::ui::Screen().At(left + x, top + y);
                notTick += on != tick.At(x, y);
                notCross += on != cross.At(x, y);
                notPage += on != paperPixel;
            }
        }
        // A picture counts as shown only when not one pixel differs. If neither matches, the area
        // must be plain paper, or the test fails and still returns Page.
        if (notTick == 0) return Shows::Tick;
        if (notCross == 0) return Shows::Cross;
        EXPECT_EQ(notPage, 0) << "neither message nor page";
        return Shows::Page;
    }
};

TEST_F(PrintFeedback, ATickForAboutTwoSecondsWhenTheJobWentOut) {
    StartColoring();
    Print();
    ASSERT_EQ(Printers().Documents().size(), 1u);
    EXPECT_TRUE(Printers().Documents()[0].sent);
    EXPECT_EQ(Showing(), Shows::Tick);
    Wait(1800);
    EXPECT_EQ(Showing(), Shows::Tick);
    // 1800 + 400 = 2200 ms, a little past the two seconds.
    Wait(400);
    EXPECT_EQ(Showing(), Shows::Page) << "the page again";
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
}

TEST_F(PrintFeedback, ACrossForEveryWayThePrintCouldNotGoOut) {
    struct Case {
        const char* what;
        // Run after the program has started, because SetUp resets the printers and would undo the
        // failure.
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no printer", [] { Printers().SetPrinters({}); }},
        {"no default printer",
         [] {
             auto printers = Printers().Printers();
             // The list is a copy, so the change counts only once it is handed back.
             printers[0].isDefault = false;
             Printers().SetPrinters(printers);
         }},
        {"no print service", [] { platform::printing::InstallPrinterDriver(nullptr); }},
        {"the document refused", [] { Printers().FailAt(Failure::BeginDocument); }},
        {"the page refused", [] { Printers().FailAt(Failure::BeginPage); }},
        {"the job not sent", [] { Printers().FailAt(Failure::Send); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh program. The first round tears down what the test framework set
        // up, and the framework tears down the last one.
        TearDown();
        SetUp();
        StartColoring();
        c.arrange();
        Print();
        EXPECT_EQ(Showing(), Shows::Cross);
        // Cases that fail before a document begins leave this list empty; the others may leave
        // one, but not marked as sent.
        for (const auto& document : Printers().Documents()) EXPECT_FALSE(document.sent);
        Wait(2200);
        EXPECT_EQ(Showing(), Shows::Page);
    }
}

TEST_F(PrintFeedback, ACancelledDialogShowsNothing) {
    StartColoring();
    Print(VK_ESCAPE);
    EXPECT_TRUE(Printers().Documents().empty());
    EXPECT_EQ(Showing(), Shows::Page);
}

TEST_F(PrintFeedback, PrintingOffRefusesEveryPrintWithACross) {
    GrownUpSettings settings;
    // Unlike the failures above, this is refused before the dialog, so Print returns after the P
    // key.
    settings.printing = false;
    StartColoring(settings);
    Print();
    EXPECT_EQ(Showing(), Shows::Cross);
    EXPECT_EQ(Printers().Enumerations(), 0) << "no dialog, no printer asked";
    EXPECT_TRUE(Printers().Documents().empty());
}

TEST_F(PrintFeedback, APrintTooSoonAfterTheLastIsRefusedWithACross) {
    GrownUpSettings settings;
    settings.printIntervalSeconds = 60;
    // The machine's clock counts from its start, days before this one.
    Clock().Set(uint64_t{10} * 24 * 60 * 60 * 1000);
    StartColoring(settings);
    Print();
    EXPECT_EQ(Showing(), Shows::Tick);
    Print();  // while the last message is still up
    EXPECT_EQ(Showing(), Shows::Cross);
    EXPECT_EQ(Printers().Documents().size(), 1u);
    Wait(1500);
    EXPECT_EQ(Showing(), Shows::Cross) << "the new message has its own two seconds";
    Screen().AdvanceTime(59000);
    Idle();
    Print();
    EXPECT_EQ(Showing(), Shows::Tick);
    EXPECT_EQ(Printers().Documents().size(), 2u);
}

TEST_F(PrintFeedback, TheIntervalHoldsAcrossRunsByTheCalendar) {
    struct Case {
        const char* what;
        const char* file;  // the last run's record, "" for a print 60 s before
        int64_t calendarStep;  // seconds the calendar moves between the runs
        Shows shows;
    };
    const Case cases[] = {
        {"60 s after the last run's print", "", 60, Shows::Cross},
        {"300 s after it", "", 300, Shows::Tick},
        {"the calendar put back an hour", "", -3600, Shows::Cross},
        {"no record", nullptr, 0, Shows::Tick},
        {"a record that is not a time", "soon\n", 0, Shows::Tick},
    };
    GrownUpSettings settings;
    settings.printIntervalSeconds = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        std::filesystem::remove("lastprint.dta");
        if (c.file && c.file[0]) {
            ASSERT_TRUE(WriteBytes("lastprint.dta", Bytes(c.file, c.file + std::strlen(c.file))));
        } else if (c.file) {
            StartColoring(settings);
            Print();
            ASSERT_EQ(Showing(), Shows::Tick) << "the first run's print";
            Key('Q', 'q');
            PassEndingScreen();
            ASSERT_EQ(Finish(), 0);
            ASSERT_TRUE(std::filesystem::exists("lastprint.dta")) << "kept in the data folder";
            TearDown();
            SetUp();  // the next run's clock starts afresh
        }
        Clock().SetCalendarSeconds(Clock().CalendarSeconds() + c.calendarStep);
        StartColoring(settings);
        Print();
        EXPECT_EQ(Showing(), c.shows);
    }
}

}  // namespace
