// Printing from the running program: the dialog, the job's steps and its
// failures, the placement on the sheet and the framed print copy.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/notices_testing.h"
#include "diag/log.h"
#include "diag/log_testing.h"
#include "page/load_pages.h"
#include "page/page_counter.h"
#include "page/palette.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/global_memory_testing.h"
#include "platform/kernel/native_path.h"
#include "platform/printing/backends/headless/recording_printers.h"
#include "tests/app/running_program.h"
#include "tests/support/log_messages.h"
#include "tests/support/page_file_bytes.h"

namespace {

using namespace page_file_bytes;
using platform::headless::RecordedDocument;
using platform::headless::RecordingPrinters;
using platform::printing::PrinterInfo;
using Failure = RecordingPrinters::Failure;

// The print copy has 6 extra pixels on each side, so 12 more each way: a page of 844 x 588 becomes
// 856 x 600.
constexpr int kPrintWidth = kPageWidth + 12;
constexpr int kPrintHeight = kPageHeight + 12;

// Every index in turn, so grey, white, black and the unused indices all
// appear on the page.
Bytes EveryIndexPixels() {
    Bytes pixels(kPixels);
    // The count wraps after 255 and runs on across row ends. With 844 columns, row 0 holds index c
    // in column c for the first 256 columns, and row 1 starts at 844 % 256 = 76.
    for (size_t i = 0; i < kPixels; ++i) pixels[i] = static_cast<uint8_t>(i % 256);
    return pixels;
}

// At 254 dots per inch a hundredth of a millimetre is a tenth of a pixel,
// so a landscape sheet of these sizes has exactly this printable area.
PrinterInfo PrinterWithPrintableArea(int horzres, int vertres) {
    PrinterInfo printer;
    printer.name = "Sized";
    printer.isDefault = true;
    printer.dpi = 254;
    // The media size is that of the upright sheet while the job prints landscape, so the two sides
    // swap: 1000 x 300 dots need a sheet 3000 wide and 10000 long, in hundredths of a millimetre.
    printer.mediaWidth = vertres * 10;
    printer.mediaLength = horzres * 10;
    return printer;
}

// Runs the whole program against printers that record documents. A test writes a page file, starts
// colouring, prints through the keyboard, then reads back the recorded document, the log or the
// page's own buffers.
class PrintJob : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // The recording printers are one object shared by all tests, so they are reset both before
        // and after each test; otherwise a printer list or forced failure could carry over.
        Printers().Reset();
        std::filesystem::create_directory("SaveTW17");
    }
    void TearDown() override {
        RunningProgram::TearDown();
        LogStopForTesting();
        Printers().Reset();
    }

    static RecordingPrinters& Printers() { return platform::headless::TheRecordingPrinters(); }
    static LoadPages& Page() { return GetLoadPages(); }
    // Returns a copy, so a test can keep the page as it was and compare it after the job. Without
    // a page the result is empty, not a buffer of zeros.
    static Bytes Pixels() {
        const BYTE* pixels = Page().m_lpDib.get();
        return pixels ? Bytes(pixels, pixels + kPixels) : Bytes();
    }

    // Call this before StartColoring, so that the file is there when the program reads its page. A
    // failed assertion here leaves only this helper; the test body goes on.
    void WriteFirstPage(const Bytes& pixels) {
        ASSERT_TRUE(WriteBytes(platform::NativePath(pageFileNames[0]), EightBitPage(pixels, OwnColourTable())));
    }

    void StartColoring() {
        Start();
        EnterColoring();
    }

    // P, then the dialog answered with `answer` (Enter prints, Escape cancels).
    void Print(UINT answer = VK_RETURN) {
        // The first key opens the print dialog and the second goes to that dialog. Where no dialog
        // opens, as without a default printer, tests send P by itself instead.
        Key('P', 'p');
        Key(answer, answer == VK_RETURN ? '\r' : 0x1B);
    }

    static RecordedDocument OnlyDocument() {
        const std::vector<RecordedDocument> documents = Printers().Documents();
        // A fatal assertion is not possible in a function that returns a value, so a wrong count
        // is only recorded here. With no document the caller gets an empty one, and its own
        // assertion on the number of pages stops the test before anything is indexed.
        EXPECT_EQ(documents.size(), 1u);
        return documents.empty() ? RecordedDocument{} : documents.front();
    }
};

TEST_F(PrintJob, PrintsOneLandscapePageFramedAndCentred) {
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    Print();

    const RecordedDocument document = OnlyDocument();
    EXPECT_TRUE(document.sent);
    EXPECT_FALSE(document.cancelled);
    EXPECT_EQ(document.title, "Math Tintwell: Printing");
    EXPECT_TRUE(document.page.landscape) << "the dialog opened on landscape and Enter kept it";
    ASSERT_EQ(document.pages.size(), 1u) << "one page a job";
    ASSERT_EQ(document.pages[0].size(), 1u);
    const platform::printing::PlacedImage& image = document.pages[0][0];
    // US Letter turned, 300 dpi, no margins: 3300 x 2550.
    EXPECT_EQ(image.target.left, 412);
    EXPECT_EQ(image.target.top, 413);
    // The image takes three quarters of the printable width, 3300 * 3 / 4 = 2475, and its height
    // keeps the page's proportions: 2475 * 588 / 844 = 1724. Both are centred with the remainder
    // dropped: (3300 - 2475) / 2 = 412 and (2550 - 1724) / 2 = 413.
    EXPECT_EQ(image.target.right - image.target.left, 2475);
    EXPECT_EQ(image.target.bottom - image.target.top, 1724);
    ASSERT_EQ(image.pixels.width, kPrintWidth);
    ASSERT_EQ(image.pixels.height, kPrintHeight);
    // In the page's colours: the frame is the outline colour, blank paper
    // prints as index 56; the image's top row is the page's last stored row.
    auto colourOf = [](int index) {
        // Packs the table entry as 0xRRGGBB, the layout of the recorded pixels, so the two compare
        // as plain numbers.
        const RGBQUAD& entry = Page().m_bmp.bmiColors[index];
        return (uint32_t{entry.rgbRed} << 16) | (uint32_t{entry.rgbGreen} << 8) | entry.rgbBlue;
    };
    EXPECT_EQ(image.pixels.At(0, 0), colourOf(kOutlineIndex));
    EXPECT_EQ(image.pixels.At(kPrintWidth - 1, kPrintHeight - 1), colourOf(kOutlineIndex));
    const int blankColumn = kBlankIndex;  // stored row 0 holds index c in column c
    // Stored row 0 is the bottom row of the picture, and the frame lies 6 pixels below it, so it
    // is found at row 600 - 1 - 6 = 593. Its column 225 moves right by the frame to 231.
    EXPECT_EQ(image.pixels.At(blankColumn + 6, kPrintHeight - 1 - 6), colourOf(kPrintWhiteIndex));
    EXPECT_EQ(image.pixels.At(kPrintWhiteIndex + 6, kPrintHeight - 1 - 6), colourOf(kPrintWhiteIndex));
    // An ordinary index keeps its own colour, which shows that only the blank index is replaced.
    EXPECT_EQ(image.pixels.At(100 + 6, kPrintHeight - 1 - 6), colourOf(100));
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
}

// Checks the buffer the job leaves behind, in stored row order, so unlike in the recorded image no
// row is flipped here.
TEST_F(PrintJob, ThePrintCopyFramesThePageAndWhitensOnlyTheBlankIndex) {
    const Bytes pixels = EveryIndexPixels();
    WriteFirstPage(pixels);
    StartColoring();
    Print();

    ASSERT_NE(Page().m_lpDibPrint, nullptr);
    const BYTE* print = Page().m_lpDibPrint.get();
    // Mismatches are counted and checked once after the loops, so a broken copy gives one message
    // with a number and not one for each of 513600 pixels.
    int wrongFrame = 0;
    int wrongPixels = 0;
    for (int r = 0; r < kPrintHeight; ++r) {
        for (int c = 0; c < kPrintWidth; ++c) {
            // Rows follow each other without padding, as 856 is a multiple of 4. Page pixel (row
            // 0, column 225) is at 6 * 856 + 231 = 5367 in the copy, and its value 225 must have
            // become 56 there.
            const BYTE got = print[r * kPrintWidth + c];
            const bool frame = r < 6 || r >= kPageHeight + 6 || c < 6 || c >= kPageWidth + 6;
            if (frame) {
                wrongFrame += got != 0;
                continue;
            }
            // Taking the frame off both coordinates gives the page pixel. The frame test above has
            // to come first, since r - 6 or c - 6 would otherwise fall outside the page.
            const BYTE page = pixels[(r - 6) * kPageWidth + (c - 6)];
            const BYTE want = page == kBlankIndex ? kPrintWhiteIndex : page;
            wrongPixels += got != want;
        }
    }
    EXPECT_EQ(wrongFrame, 0) << "a 6-pixel margin of index 0 all round";
    EXPECT_EQ(wrongPixels, 0) << "225 becomes 56, every other index, 56 and 226-255 included, stays";
    EXPECT_EQ(Pixels(), pixels) << "the page itself is not changed";
}

// The width alone sets the scale, so a low, wide sheet gets an image taller than itself. For 1000
// x 300 the width is 750, the height 750 * 588 / 844 = 522, and the top (300 - 522) / 2 = -111.
TEST_F(PrintJob, PlacesThreeQuartersOfThePrintableWidthInTheMiddle) {
    struct Case {
        int horzres, vertres;
        RECT placed;  // left, top, width, height
    };
    const Case cases[] = {
        {3300, 2550, {412, 413, 2475, 1724}},
        {1000, 300, {125, -111, 750, 522}},   // runs off top and bottom alike
        {1000, 501, {125, -10, 750, 522}},    // -21 / 2 truncates to -10
    };
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    for (const Case& c : cases) {
        // Drops the previous case's document, as OnlyDocument expects exactly one, and comes
        // before the new printer list is set.
        Printers().Reset();
        Printers().SetPrinters({PrinterWithPrintableArea(c.horzres, c.vertres)});
        Print();
        const RecordedDocument document = OnlyDocument();
        ASSERT_EQ(document.pages.size(), 1u);
        ASSERT_EQ(document.pages[0].size(), 1u);
        const RECT& target = document.pages[0][0].target;
        EXPECT_EQ(target.left, c.placed.left) << c.horzres << " x " << c.vertres;
        EXPECT_EQ(target.top, c.placed.top) << c.horzres << " x " << c.vertres;
        // The expected RECT carries width and height in right and bottom, so the recorded
        // rectangle is turned into a size before comparing.
        EXPECT_EQ(target.right - target.left, c.placed.right) << c.horzres << " x " << c.vertres;
        EXPECT_EQ(target.bottom - target.top, c.placed.bottom) << c.horzres << " x " << c.vertres;
    }
}

TEST_F(PrintJob, MarginsOfThePrinterShrinkThePrintableArea) {
    // US Letter with a quarter inch all round, 300 dpi: 3150 x 2400 printable.
    PrinterInfo printer = Printers().Printers().front();
    // 635 hundredths of a millimetre are a quarter inch, 75 dots at 300 dpi, so each direction
    // loses 150 dots.
    printer.marginLeft = printer.marginRight = printer.marginTop = printer.marginBottom = 635;
    Printers().SetPrinters({printer});
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    Print();
    const RecordedDocument document = OnlyDocument();
    EXPECT_EQ(document.page.printable.left, 75);
    EXPECT_EQ(document.page.sheetWidth, 3300);
    ASSERT_EQ(document.pages.size(), 1u);
    ASSERT_EQ(document.pages[0].size(), 1u);
    const RECT& target = document.pages[0][0].target;
    // The position counts from the corner of the printable area, not of the sheet: the width is
    // 3150 * 3 / 4 = 2362, and (3150 - 2362) / 2 = 394 without the 75 dots of margin. Likewise the
    // height is 2362 * 588 / 844 = 1645 and the top (2400 - 1645) / 2 = 377.
    EXPECT_EQ(target.left, 394);
    EXPECT_EQ(target.top, 377);
    EXPECT_EQ(target.right - target.left, 2362);
    EXPECT_EQ(target.bottom - target.top, 1645);
}

TEST_F(PrintJob, TheJobWritesItsTraceLines) {
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    // Logging starts only now, so the messages are those of the job and not of the start-up.
    LogStart();
    Print();
    // Handles and pointers differ from run to run and are matched by placeholders; the other
    // numbers are exact. imageSize is the framed copy, 856 * 600 = 513600, while biSizeImage is
    // still the page's 844 * 588 = 496272, because that line is written before the header is
    // changed for the copy.
    EXPECT_TRUE(LogHasInOrder(LoggedMessages(), {
        "Pinter: m_printDlg.hDC {number}",
        "CPrinter::BitmapSizing BEGIN",
        "rcBMPBottom-> left 0 top 0 right 844 bottom 588 ",
        "GetDeviceCaps : xPage 3300  yPage 2550",
        "rcBMP.left 412  top 413  right 2475  bottom 1724",
        "rcDraw.left 412 top 413 right 2475 bottom 1724",
        "LoadPages::PrintPicDibBottom : m_lpDibPrint {number}  imageSize 513600  m_bmp.bmiHeader.biSizeImage 496272",
        "LoadPages::PrintPicDibBottom : ZeroMemory",
        "LoadPages::PrintPicDibBottom : CONVERT GREY TO WHITE",
        "LoadPages::PrintPicDibBottom : COPY TO PRINTER DIB FOR BORDER",
        "LoadPages::PrintPicDibBottom : MODIFY BMP STRUCTURE",
        "LoadPages::PrintPicDibBottom : after StretchDIBits NO ERROR: LINES PRINTED: nError 600 (lines) == "
        "biHeight 600 ; GDI_ERROR -1",
    }));
    const std::vector<std::string> messages = LoggedMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CPrinter::CPrinter error trying to print"), 0);
}

// Makes one step of the job fail at a time and checks the log, the fate of the document and
// whether the job as a whole reports an error. These do not go together: a failed EndPage cancels
// the document without the job's error line, and a failed image still lets the page be sent.
TEST_F(PrintJob, EachFailingStepIsLoggedAndNothingHalfDoneIsSent) {
    struct Case {
        Failure failure;
        std::vector<std::string> logged;  // in this order
        bool sent;
        bool jobFails;
    };
    const std::string endPageFailed = "Printer error: EndPage failed";
    const std::string lastError = "LogLastError: {digits}: {text}";
    // After a failed StartDoc or StartPage the EndPage message is expected as well, so the closing
    // steps still run. The two image failures differ in the reported line count, -1 for a refused
    // image and 0 for a raised error. A failing Send leaves no log line that is checked.
    const Case cases[] = {
        {Failure::BeginDocument, {"Printer error: StartDoc failed", lastError, lastError, endPageFailed}, false, true},
        {Failure::BeginPage, {"CPrinter::CPrinter: StartPage failed", lastError, endPageFailed}, false, true},
        {Failure::EndPage, {lastError, endPageFailed}, false, false},
        {Failure::AddImage,
         {"LoadPages::PrintPicDibBottom : after StretchDIBits NO ERROR: LINES PRINTED: nError -1 {text}"}, true, false},
        {Failure::AddImageRaises,
         {"LoadPages::PrintPicDibBottom :  ERROR3: StretchDIBits nError 0 (lines) == biHeight 600 ; "
          "GDI_ERROR -1"},
         true, false},
        {Failure::Send, {}, false, false},
    };
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    for (const Case& c : cases) {
        Printers().Reset();
        Printers().FailAt(c.failure);
        // Started anew for each case, so that the count of error lines below covers this case
        // only.
        LogStart();
        Print();
        const std::vector<std::string> messages = LoggedMessages();
        const int failure = static_cast<int>(c.failure);
        EXPECT_TRUE(LogHasInOrder(messages, c.logged)) << "failure " << failure;
        // Exactly one line counts as a failed job; a doubled report would read as no failure and
        // show up in the cases that expect one.
        const bool jobFailed =
            std::count(messages.begin(), messages.end(), "CPrinter::CPrinter error trying to print") == 1;
        EXPECT_EQ(jobFailed, c.jobFails) << "failure " << failure;
        const std::vector<RecordedDocument> documents = Printers().Documents();
        // A failure may leave no document at all, and then there is nothing to check here. Any
        // document that exists must be either sent or cancelled, never both and never neither.
        for (const RecordedDocument& document : documents) {
            EXPECT_EQ(document.sent, c.sent) << "failure " << failure;
            EXPECT_NE(document.sent, document.cancelled) << "sent whole or cancelled, failure " << failure;
        }
        EXPECT_TRUE(IsWindowEnabled(MainWindow())) << "failure " << failure;
    }
}

TEST_F(PrintJob, CancelPrintsNothingAndChangesNothing) {
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    MoveTo(500, 400);
    // Cursor and block count are taken before the dialog opens, as the state that cancelling has
    // to restore.
    const HCURSOR cursor = currentCursor;
    const int blocks = platform::CountLiveGlobalBlocksForTesting();
    LogStart();
    Print(VK_ESCAPE);
    EXPECT_TRUE(Printers().Documents().empty());
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
    EXPECT_EQ(currentCursor, cursor);
    EXPECT_EQ(platform::gdi::CountLiveObjects().printerDCs, 0);
    EXPECT_EQ(platform::CountLiveGlobalBlocksForTesting(), blocks) << "device mode and names freed";
    // Cancelling gives the job no printer DC, so it ends by the same path as a missing printer and
    // logs the same two lines.
    EXPECT_TRUE(LogHasInOrder(LoggedMessages(), {"CPrinter::CPrinter: Unable to get a printer DC",
                                                 "CPrinter::CPrinter error trying to print"}));
}

// Covers a machine with no printers and one whose only printer is not the default. P is pressed
// twice on each, yet the notice may come only once.
TEST_F(PrintJob, WithoutADefaultPrinterTheJobEndsAtOnceAndTheGrownUpHearsWhyOnce) {
    PrinterInfo notDefault = Printers().Printers().front();
    notDefault.isDefault = false;
    const std::string line = "printing: no default printer is set (there are " + notDefault.name +
                             "); make one the default, for example with lpadmin -d " + notDefault.name;
    const struct {
        std::vector<PrinterInfo> printers;
        std::vector<std::string> notices;  // the driver itself tells of no printer at all
    } machines[] = {{{}, {}}, {{notDefault}, {line}}};
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    for (const auto& machine : machines) {
        Printers().Reset();
        Printers().SetPrinters(machine.printers);
        // Empties the list first, so that the later comparison sees only what the two key presses
        // add.
        platform::TakeNoticesForTesting();
        LogStart();
        Key('P', 'p');  // no dialog to answer: the job is over when the program is idle
        Key('P', 'p');
        EXPECT_TRUE(Printers().Documents().empty());
        EXPECT_TRUE(IsWindowEnabled(MainWindow()));
        EXPECT_TRUE(LogHasInOrder(LoggedMessages(), {"CPrinter::CPrinter: Unable to get a printer DC"}));
        // Compares the whole list, so a second copy of the line after the second P would fail, as
        // would any notice where none is expected.
        EXPECT_EQ(platform::TakeNoticesForTesting(), machine.notices);
    }
}

TEST_F(PrintJob, InputDuringTheJobIsDroppedAndTheCursorFitsThePointerAfter) {
    WriteFirstPage(Bytes(kPixels, kBlankIndex));
    StartColoring();
    MoveTo(500, 400);
    const Bytes before = Pixels();
    HCURSOR cursorWhileDrawing = nullptr;
    // Both variables start with values the checks below reject, so the test also fails if the
    // drawing callback never runs.
    BOOL enabledWhileDrawing = TRUE;
    // The callback holds references to locals of this test, so the job has to run before the body
    // ends. It runs in the middle of the job and sends a key, a click and a move as a user might.
    Printers().WhileDrawing([&] {
        cursorWhileDrawing = currentCursor;
        enabledWhileDrawing = IsWindowEnabled(MainWindow());
        Screen().PressKey('C', 'c');
        Screen().Click(500, 400);
        Screen().MoveMouse(300, 300);
    });
    const int blocks = platform::CountLiveGlobalBlocksForTesting();
    Print();
    // Lets the program work through any input still waiting, so that a late fill or clear would be
    // seen.
    Idle();
    EXPECT_EQ(cursorWhileDrawing, waitCursor);
    EXPECT_FALSE(enabledWhileDrawing);
    EXPECT_EQ(Pixels(), before) << "neither the click's fill nor C's clear happened";
    // The move is not lost with the rest: the program knows the pointer's new place and picks the
    // cursor from it, here the edit cursor in place of the wait cursor.
    EXPECT_EQ(lastMousePos.x, 300);
    EXPECT_EQ(lastMousePos.y, 300);
    EXPECT_EQ(currentCursor, editCursor) << "the pointer is over the page";
    EXPECT_EQ(platform::gdi::CountLiveObjects().printerDCs, 0);
    EXPECT_EQ(platform::CountLiveGlobalBlocksForTesting(), blocks) << "device mode and names freed";
}

TEST_F(PrintJob, WithNoPageAnEmptyPageIsStillPrinted) {
    StartColoring();
    // As if not even the blank page could be read.
    Page().m_lpDib.reset();
    LogStart();
    Print();
    const RecordedDocument document = OnlyDocument();
    EXPECT_TRUE(document.sent);
    ASSERT_EQ(document.pages.size(), 1u);
    // The page is begun, ended and sent with no image on it. A missing bitmap is logged but does
    // not count as a failed job.
    EXPECT_TRUE(document.pages[0].empty());
    const std::vector<std::string> messages = LoggedMessages();
    EXPECT_TRUE(LogHasInOrder(messages, {"LoadPages::PrintPicDibBottom : !m_lpDib : no bitmap loaded"}));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "CPrinter::CPrinter error trying to print"), 0);
}

TEST_F(PrintJob, ThePrintButtonPrintsToo) {
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    // The middle of the 64 x 60 print button, whose top left corner is at (447, 15).
    Screen().Click(447 + 32, 15 + 30);
    Idle();
    Key(VK_RETURN, '\r');
    EXPECT_EQ(OnlyDocument().pages.size(), 1u);
    // Keys go to the window with the focus, so it has to be back on the main window after a click
    // on the button.
    EXPECT_EQ(GetFocus(), MainWindow());
}

TEST_F(PrintJob, ACloseWhileTheDialogIsUpEndsTheProgramWithoutPrinting) {
    WriteFirstPage(EveryIndexPixels());
    StartColoring();
    Key('P', 'p');
    // The close request arrives while the dialog is still unanswered, so it has to end both the
    // dialog and the program.
    Screen().Inject(platform::InputEvent{platform::InputEvent::Type::CloseRequested});
    PassEndingScreen();
    EXPECT_EQ(Finish(), 0);
    EXPECT_TRUE(Printers().Documents().empty());
}

}  // namespace
