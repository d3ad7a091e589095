// Printer DCs on the headless printer: the sheet as it turns, and the
// document calls out of their order.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display/backends/headless/headless_screen.h"
#include "platform/gdi/device_context.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/kernel.h"
#include "platform/printing/backends/headless/recording_printers.h"
#include "platform/printing/printing.h"

namespace {

using platform::headless::TheRecordingPrinters;
using platform::printing::GeometryFor;
using platform::printing::PrinterInfo;

TEST(PrinterGeometry, MarginsTurnWithTheSheet) {
    // 254 dpi: a hundredth of a millimetre is a tenth of a pixel.
    PrinterInfo printer;
    printer.dpi = 254;
    // Sizes and margins are in hundredths of a millimetre, so 20000 is 200 mm, or 2000 pixels at
    // this resolution.
    printer.mediaWidth = 20000;
    printer.mediaLength = 30000;
    // Four different margins, so that any two mixed up by the turn show in the result.
    printer.marginLeft = 100;
    printer.marginRight = 200;
    printer.marginTop = 300;
    printer.marginBottom = 400;
    struct Case {
        bool landscape;
        int sheetWidth, sheetHeight;
        RECT printable;
    };
    // The printable right and bottom are edges, not sizes. Upright, they are 2000 - 20 = 1980 and
    // 3000 - 40 = 2960. Turned, the bottom margin is on the right, 3000 - 40 = 2960, and the left
    // one at the bottom, 2000 - 10 = 1990.
    const Case cases[] = {
        {false, 2000, 3000, {10, 30, 1980, 2960}},
        // Turned a quarter to the left: the top margin is now on the left,
        // the right one on top.
        {true, 3000, 2000, {30, 20, 2960, 1990}},
    };
    for (const Case& c : cases) {
        const auto page = GeometryFor(printer, c.landscape);
        EXPECT_EQ(page.sheetWidth, c.sheetWidth) << c.landscape;
        EXPECT_EQ(page.sheetHeight, c.sheetHeight) << c.landscape;
        EXPECT_EQ(page.printable.left, c.printable.left) << c.landscape;
        EXPECT_EQ(page.printable.top, c.printable.top) << c.landscape;
        EXPECT_EQ(page.printable.right, c.printable.right) << c.landscape;
        EXPECT_EQ(page.printable.bottom, c.printable.bottom) << c.landscape;
    }
    printer.dpi = 0;
    EXPECT_EQ(GeometryFor(printer, false).dpi, 300) << "a printer that says nothing prints at 300 dpi";
}

// Gets its DC as a program would, by a PrintDlgA call that returns the default printer without
// showing a dialog. The record then owns the DC and two global memory blocks, which TearDown
// releases.
class PrinterDC : public testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        TheRecordingPrinters().Reset();
        m_record.lStructSize = kPrintDlgRecordSize;
        m_record.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
        ASSERT_TRUE(PrintDlgA(&m_record));
        ASSERT_NE(m_record.hDC, nullptr);
    }
    void TearDown() override {
        DeleteDC(m_record.hDC);
        GlobalFree(m_record.hDevMode);
        GlobalFree(m_record.hDevNames);
        TheRecordingPrinters().Reset();
    }

    HDC Dc() const { return m_record.hDC; }

    PRINTDLGA m_record{};
    DOCINFOA m_info{kDocInfoRecordSize, "doc", nullptr, nullptr, 0};
};

TEST_F(PrinterDC, TheDefaultPrinterComesWithItsNamesAndAnUprightSheet) {
    const auto* names = static_cast<const char*>(GlobalLock(m_record.hDevNames));
    ASSERT_NE(names, nullptr);
    // The header is copied out of the block; its offsets count characters from the start of the
    // block, so the names are read from there.
    DEVNAMES header;
    std::memcpy(&header, names, sizeof header);
    EXPECT_STREQ(names + header.wDeviceOffset, "Test_Printer");
    EXPECT_EQ(header.wDefault, DN_DEFAULTPRN);
    GlobalUnlock(m_record.hDevNames);
    // At 300 dpi these are 8.5 by 11 inches. After the reset to landscape below, the width becomes
    // 3300 while the resolution stays 300.
    EXPECT_EQ(GetDeviceCaps(Dc(), HORZRES), 2550);
    EXPECT_EQ(GetDeviceCaps(Dc(), VERTRES), 3300);

    auto* mode = static_cast<DEVMODEA*>(GlobalLock(m_record.hDevMode));
    ASSERT_NE(mode, nullptr);
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    // Success gives back the same DC, so handles kept elsewhere stay valid.
    EXPECT_EQ(ResetDCA(Dc(), mode), Dc());
    GlobalUnlock(m_record.hDevMode);
    EXPECT_EQ(GetDeviceCaps(Dc(), HORZRES), 3300);
    EXPECT_EQ(GetDeviceCaps(Dc(), LOGPIXELSX), 300);

    // The copy carries the handles that the first call filled in, which is what gets it refused.
    // It does not own them, so only m_record's are freed.
    PRINTDLGA again = m_record;
    EXPECT_FALSE(PrintDlgA(&again)) << "the silent call wants a record without device mode and names";
    again = PRINTDLGA{};
    again.lStructSize = 60;
    again.Flags = PD_RETURNDEFAULT;
    EXPECT_FALSE(PrintDlgA(&again)) << "a record of another size";
}

TEST_F(PrinterDC, CallsOutOfOrderFailAndAnUnfinishedDocumentIsNeverSent) {
    EXPECT_LE(StartPage(Dc()), 0) << "no document yet";
    EXPECT_LE(EndPage(Dc()), 0);
    // Read straight after EndPage, before another call can change the last error.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_LE(EndDoc(Dc()), 0);

    ASSERT_GT(StartDocA(Dc(), &m_info), 0);
    EXPECT_LE(StartDocA(Dc(), &m_info), 0) << "one document at a time";
    const BYTE pixel = 0;
    BITMAPINFO info{};
    // A DIB of one pixel at 8 bits with a single palette entry, which is all the room that
    // BITMAPINFO has for colours.
    info.bmiHeader = BITMAPINFOHEADER{40, 1, 1, 1, 8, BI_RGB, 0, 0, 0, 1, 0};
    EXPECT_EQ(StretchDIBits(Dc(), 0, 0, 10, 10, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 0)
        << "no page to place it on";
    ASSERT_GT(StartPage(Dc()), 0);
    EXPECT_EQ(StretchDIBits(Dc(), 0, 0, 10, 10, 0, 0, 2, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 0)
        << "a source rectangle outside the DIB";
    // The result is the number of source lines used, so 1 here, although the target is 10 pixels
    // high.
    EXPECT_EQ(StretchDIBits(Dc(), 0, 0, 10, 10, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    // The sheet cannot be changed while a page is open.
    EXPECT_EQ(ResetDCA(Dc(), nullptr), nullptr);

    // Deleting the DC with its page still open cancels the document.
    EXPECT_TRUE(DeleteDC(Dc()));
    // Keeps TearDown from deleting the same DC a second time.
    m_record.hDC = nullptr;
    const auto documents = TheRecordingPrinters().Documents();
    // The StartDocA refused above left no document of its own, and the cancelled one stays on
    // record after its DC is gone.
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_FALSE(documents[0].sent);
    EXPECT_TRUE(documents[0].cancelled);
    EXPECT_EQ(platform::gdi::CountLiveObjects().printerDCs, 0);
}

}  // namespace
