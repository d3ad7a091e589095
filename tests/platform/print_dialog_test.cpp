// The shown print dialog: what it opens on, clicks and keys that choose,
// the ways it is cancelled, scrolling a long list, and that it leaves no
// window, object or disabled owner behind.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/printing/print_dialog.h"
#include "platform/printing/print_dialog_drawing.h"
#include "platform/printing/print_dialog_layout.h"
#include "platform/ui/window.h"
#include "platform/ui/window_queries.h"
#include "platform/ui/window_system_testing.h"
#include "tests/platform/ui_fixture.h"

namespace {

using platform::printing::PrintChoice;
using platform::printing::PrinterInfo;
using platform::printing::ShowPrintDialog;
namespace pp = platform::printing;

// Private messages to the owner. They are posted, so they are handled only when some message loop
// runs, which for the first is meant to be the dialog's own.
constexpr UINT kLookAtDialog = WM_USER + 1;
constexpr UINT kOpenDialogHere = WM_USER + 2;

// What the owner saw of the dialog from inside its modal loop, once the
// dialog had painted.
struct Seen {
    // Set before the dialog is searched for, which tells an owner that never got the message from
    // one that found no dialog.
    bool looked = false;
    HWND dialog = nullptr;
    // Starts as true, so a test expecting a disabled owner passes only if the owner was really
    // looked at.
    bool ownerEnabled = true;
    RECT dialogRect{};
    // Ask for an id that may be absent with count(): the index operator would add an empty
    // rectangle for it.
    std::map<int, RECT> controls;  // screen rectangles by id
};

// These are globals because OwnerProc is a plain window procedure with no way to reach the
// fixture.
Seen seen;
// Injects the test's input, given what the owner saw.
std::function<void(const Seen&)> act;
HWND owner = nullptr;
// The arguments and results of the dialog that kOpenDialogHere opens, as a posted message has no
// room to carry them.
bool nestedResult = false;
PrintChoice nestedChoice;
std::vector<PrinterInfo> nestedPrinters;

// Runs inside the dialog's modal loop, as the handler of a posted message. Painting comes after
// posted messages, so the pending paints are dispatched here first; otherwise a test reading
// pixels would see an undrawn dialog. The input is injected last, when everything it may need has
// been recorded.
void LookAtDialog() {
    seen.looked = true;
    seen.dialog = platform::ui::FindTopLevelWindow("Print");
    seen.ownerEnabled = IsWindowEnabled(owner);
    if (!seen.dialog) return;
    // The filter takes paint messages only and leaves all others queued for the dialog's loop.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&msg);
    GetWindowRect(seen.dialog, &seen.dialogRect);
    for (Window* control : seen.dialog->children) {
        RECT r{};
        GetWindowRect(control, &r);
        seen.controls[GetDlgCtrlID(control)] = r;
    }
    if (act) act(seen);
}

LRESULT OwnerProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kLookAtDialog) {
        LookAtDialog();
        return 0;
    }
    if (message == kOpenDialogHere) {
        // This call does not return until the dialog ends, so OwnerProc is entered again for
        // kLookAtDialog while this message is still being handled.
        nestedResult = ShowPrintDialog(w, nestedPrinters, nestedChoice);
        return 0;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

std::vector<PrinterInfo> Printers(const std::vector<std::pair<std::string, std::string>>& namesAndDescriptions) {
    std::vector<PrinterInfo> printers;
    for (const auto& [name, description] : namesAndDescriptions) {
        PrinterInfo p;
        p.name = name;
        p.description = description;
        printers.push_back(p);
    }
    return printers;
}

// ManyPrinters(3) gives p0, p1 and p2. Their descriptions are empty, and 0 gives an empty list.
std::vector<PrinterInfo> ManyPrinters(int count) {
    std::vector<std::pair<std::string, std::string>> names;
    for (int i = 0; i < count; ++i) names.emplace_back("p" + std::to_string(i), "");
    return Printers(names);
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Gives each test a visible owner window of 1024 by 768 at the screen's origin. Most tests go
// through Run, which posts kLookAtDialog, opens the dialog and lets the owner inject input from
// within; the pixel helpers then read what was drawn.
class PrintDialog : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        seen = Seen{};
        act = nullptr;
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "print owner";
        RegisterClassExA(&wc);
        owner = CreateWindowExA(0, "print owner", "Tintwell 17", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                                nullptr, nullptr);
        ShowWindow(owner, SW_SHOW);
        // Handles what creating and showing the owner queued, so that it does not mix with the
        // dialog's messages.
        Pump();
    }

    // Runs the dialog over the owner; `input` is injected once it shows.
    // Whatever the outcome, nothing of it may stay behind.
    bool Run(const std::vector<PrinterInfo>& printers, PrintChoice& choice, std::function<void(const Seen&)> input) {
        // Both counts are taken with the owner already there, so they must come back to exactly
        // these values.
        const int objectsBefore = platform::gdi::CountLiveObjects().Total();
        const size_t windowsBefore = platform::ui::CountLiveWindowsForTesting();
        // Tests call Run in a loop, and controls left from an earlier case would hide one that is
        // missing now.
        seen = Seen{};
        act = std::move(input);
        // Must come before ShowPrintDialog, which blocks: the message waits in the queue until the
        // modal loop takes it.
        PostMessageA(owner, kLookAtDialog, 0, 0);
        const bool printed = ShowPrintDialog(owner, printers, choice);
        EXPECT_TRUE(seen.looked);
        EXPECT_EQ(platform::gdi::CountLiveObjects().Total(), objectsBefore) << "no GDI object is left behind";
        EXPECT_EQ(platform::ui::CountLiveWindowsForTesting(), windowsBefore) << "no window is left behind";
        EXPECT_EQ(platform::ui::FindTopLevelWindow("Print"), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner)) << "the owner takes input again";
        return printed;
    }

    static void Click(const Seen& s, int id) {
        // A failed ASSERT leaves only this function. The test is marked as failed, no click is
        // made, and the caller goes on with its next step.
        ASSERT_TRUE(s.controls.count(id)) << "no control " << id;
        POINT p = Centre(s.controls.at(id));
        Screen().Click(p.x, p.y);
    }
    // Posted messages come before input: what was clicked is handled first.
    static void DispatchWaiting() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    static void Key(UINT key) { Screen().PressKey(key, key == VK_RETURN ? '\r' : 0); }

    static uint32_t PixelAt(int x, int y) { return platform::ui::Screen().At(x, y); }
    // The ground of a control, just inside its frame.
    static uint32_t GroundOf(const RECT& r) { return PixelAt(r.right - 6, r.top + 6); }
    // Dark pixels along the middle of a control: the headless font draws each
    // character as a solid box, 11 pixels wide at the dialog's row size.
    static int InkAcross(const RECT& r) {
        int ink = 0;
        const int y = (r.top + r.bottom) / 2;
        for (int x = r.left; x < r.right; ++x) {
            uint32_t p = PixelAt(x, y);
            // All three channels have to be dark, so a strongly coloured ground does not count as
            // ink.
            if ((p >> 16 & 0xFF) < 80 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80) ++ink;
        }
        return ink;
    }
};

TEST_F(PrintDialog, OpensCentredOnTheGivenPrinterAndOrientationAndEnterPrints) {
    const auto printers = Printers({{"office_jet", "Office"}, {"hall_laser", ""}, {"k", "Kitchen"}});
    // Neither value is a zero default, so a dialog that ignored the given choice would be noticed.
    PrintChoice choice{1, true};
    ASSERT_TRUE(Run(printers, choice, [](const Seen&) { Key(VK_RETURN); }));
    EXPECT_EQ(choice.printer, 1);
    EXPECT_TRUE(choice.landscape);

    ASSERT_NE(seen.dialog, nullptr) << "a window captioned Print";
    EXPECT_FALSE(seen.ownerEnabled) << "the owner waits while the dialog runs";
    const RECT& d = seen.dialogRect;
    // The owner fills the screen from 0,0, so its centre is the screen's. A dialog 400 wide, for
    // example, would start at (1024 - 400) / 2 = 312.
    EXPECT_EQ(d.left, (1024 - (d.right - d.left)) / 2);
    EXPECT_EQ(d.top, (768 - (d.bottom - d.top)) / 2);
    EXPECT_GE(d.left, 0);
    EXPECT_GE(d.top, 0);

    const RECT row0 = seen.controls[pp::kFirstPrinterRowId];
    const RECT row1 = seen.controls[pp::kFirstPrinterRowId + 1];
    const RECT row2 = seen.controls[pp::kFirstPrinterRowId + 2];
    EXPECT_EQ(seen.controls.count(pp::kFirstPrinterRowId + 3), 0u) << "one row a printer";
    EXPECT_EQ(seen.controls.count(pp::kScrollUpId), 0u) << "three printers need no scrolling";
    EXPECT_GE(row0.bottom - row0.top, 44) << "rows big enough to hit";
    // The chosen printer and orientation look alike, and unlike the others.
    EXPECT_NE(GroundOf(row1), GroundOf(row0));
    EXPECT_EQ(GroundOf(row0), GroundOf(row2));
    EXPECT_EQ(GroundOf(seen.controls[pp::kLandscapeId]), GroundOf(row1));
    EXPECT_EQ(GroundOf(seen.controls[pp::kPortraitId]), GroundOf(row0));
    // Each row shows the description, or the name where there is none.
    EXPECT_EQ(InkAcross(row0), 11 * 6);
    // The description is empty, so the 10 characters of "hall_laser" are drawn: 110 dark pixels.
    // The first row draws the 6 of "Office", 66 pixels, where its name would have given 110.
    EXPECT_EQ(InkAcross(row1), 11 * 10);
    EXPECT_EQ(InkAcross(row2), 11 * 7);
}

TEST_F(PrintDialog, ClicksChooseThePrinterAndTheOrientation) {
    struct Case {
        const char* what;
        std::vector<int> clicks;  // before Print
        PrintChoice expected;
    } cases[] = {
        {"another printer and portrait", {pp::kFirstPrinterRowId + 2, pp::kPortraitId}, {2, false}},
        {"the last click counts",
         {pp::kFirstPrinterRowId + 2, pp::kFirstPrinterRowId, pp::kPortraitId, pp::kLandscapeId},
         {0, true}},
        {"nothing changed", {}, {1, true}},
    };
    const auto printers = Printers({{"a", ""}, {"b", ""}, {"c", ""}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoice choice{1, true};
        std::vector<uint32_t> rowGrounds;
        uint32_t chosenOrientation = 0;
        uint32_t otherOrientation = 0;
        EXPECT_TRUE(Run(printers, choice, [&](const Seen& s) {
            for (int id : c.clicks) Click(s, id);
            // The clicks are only queued input so far. They have to be handled and the controls
            // repainted before the grounds are read.
            DispatchWaiting();
            for (int row = 0; row < 3; ++row)
                rowGrounds.push_back(GroundOf(s.controls.at(pp::kFirstPrinterRowId + row)));
            // The orientation buttons serve as the reference for marked and unmarked, so the test
            // needs no fixed colours.
            const bool landscape = c.expected.landscape;
            chosenOrientation = GroundOf(s.controls.at(landscape ? pp::kLandscapeId : pp::kPortraitId));
            otherOrientation = GroundOf(s.controls.at(landscape ? pp::kPortraitId : pp::kLandscapeId));
            Click(s, IDOK);
        }));
        EXPECT_EQ(choice.printer, c.expected.printer);
        EXPECT_EQ(choice.landscape, c.expected.landscape);
        // The marks moved with the clicks, before Print.
        ASSERT_EQ(rowGrounds.size(), 3u);
        for (int row = 0; row < 3; ++row) {
            // In the first case printer 2 and portrait are chosen, so row 2 must match the
            // portrait button, and rows 0 and 1 the landscape button.
            if (row == c.expected.printer) EXPECT_EQ(rowGrounds[row], chosenOrientation) << row;
            else EXPECT_EQ(rowGrounds[row], otherOrientation) << row;
        }
        // Without this a dialog that marked nothing would pass the loop above, as all grounds
        // would be equal.
        EXPECT_NE(chosenOrientation, otherOrientation);
    }
}

TEST_F(PrintDialog, EveryWayOutButPrintLeavesTheChoiceAsGiven) {
    struct Case {
        const char* what;
        std::function<void(const Seen&)> leave;
    } cases[] = {
        {"Escape", [](const Seen&) { Key(VK_ESCAPE); }},
        {"Cancel", [](const Seen& s) { Click(s, IDCANCEL); }},
        {"a close request",
         [](const Seen& s) {
             // A posted message overtakes waiting input. Without this the close would arrive
             // before the two clicks, and there would be no changed choice to discard.
             DispatchWaiting();
             PostMessageA(s.dialog, WM_CLOSE, 0, 0);
         }},
        {"the program quitting",
         [](const Seen&) {
             // Has to come before the quit is posted: an unfiltered PeekMessageA would take
             // WM_QUIT out of the queue here, and the dialog would never see it.
             DispatchWaiting();
             PostQuitMessage(3);
         }},
    };
    const auto printers = Printers({{"a", ""}, {"b", ""}, {"c", ""}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoice choice{1, true};
        EXPECT_FALSE(Run(printers, choice, [&c](const Seen& s) {
            // Changes both the printer and the orientation inside the dialog, so the checks after
            // Run show that neither reached the caller's choice.
            Click(s, pp::kFirstPrinterRowId + 2);
            Click(s, pp::kPortraitId);
            c.leave(s);
        }));
        EXPECT_EQ(choice.printer, 1);
        EXPECT_TRUE(choice.landscape);
    }
    MSG msg;
    // The dialog's loop has to post the quit again for the program's outer loop, with its exit
    // code 3. This case stands last because the quit stays queued until it is removed here.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is passed on";
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(PrintDialog, NoPrinterToChooseShowsNothing) {
    struct Case {
        const char* what;
        int printers;
        int chosen;
    } cases[] = {{"no printers", 0, 0}, {"before the first", 2, -1}, {"past the last", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts windows ever made, so it also notices one that was made and destroyed again,
        // which a count of live windows would miss.
        const uint64_t windowsMade = platform::ui::CountWindowsMadeForTesting();
        PrintChoice choice{c.chosen, true};
        // Called directly, as Run expects the owner to have seen a dialog.
        EXPECT_FALSE(ShowPrintDialog(owner, ManyPrinters(c.printers), choice));
        EXPECT_EQ(platform::ui::CountWindowsMadeForTesting(), windowsMade) << "no window was made";
        EXPECT_EQ(choice.printer, c.chosen);
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

TEST_F(PrintDialog, MorePrintersThanRowsScrollWithTheArrowsAndTheKeys) {
    using Step = std::function<void(const Seen&)>;
    // Takes the row's place on the screen, not the printer's index: after scrolling down by two,
    // row 0 is printer 2. The rectangles were recorded before any scrolling, so rows must stay in
    // place while their contents move.
    auto clickRow = [](int row) { return Step([row](const Seen& s) { Click(s, pp::kFirstPrinterRowId + row); }); };
    auto click = [](int id, int times) {
        return Step([id, times](const Seen& s) {
            for (int i = 0; i < times; ++i) Click(s, id);
        });
    };
    auto key = [](UINT k, int times) {
        return Step([k, times](const Seen&) {
            for (int i = 0; i < times; ++i) Key(k);
        });
    };
    struct Case {
        const char* what;
        int chosen;
        std::vector<Step> steps;  // before Enter
        // With 9 printers and 6 rows, the first visible printer goes from 0 to 3. Opening on
        // printer 8 puts printer 3 on top, so two clicks up make row 0 printer 1. Seven Down keys
        // from 0 choose printer 7 and show 2 to 7, so row 0 is printer 2. The arrow buttons scroll
        // without choosing: in the last case the choice is still 0 after the click, and two Down
        // keys make it 2.
        int expected;
    } cases[] = {
        {"two down, then the first row", 0, {click(pp::kScrollDownId, 2), clickRow(0)}, 2},
        {"down stops at the end", 0, {click(pp::kScrollDownId, 5), clickRow(3)}, 6},
        {"two up from the end", 8, {click(pp::kScrollUpId, 2), clickRow(0)}, 1},
        {"up stops at the start", 8, {click(pp::kScrollUpId, 5), clickRow(0)}, 0},
        {"opens with the chosen printer in view", 8, {clickRow(0)}, 3},
        {"the Down key follows the choice", 0, {key(VK_DOWN, 7), clickRow(0)}, 2},
        {"the Up key follows the choice", 8, {key(VK_UP, 7), clickRow(0)}, 1},
        {"keys stop at both ends", 4, {key(VK_UP, 9)}, 0},
        {"keys stop at both ends", 4, {key(VK_DOWN, 9)}, 8},
        {"keys still work after a click", 0, {click(pp::kScrollDownId, 1), key(VK_DOWN, 2)}, 2},
    };
    const auto printers = ManyPrinters(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrintChoice choice{c.chosen, false};
        EXPECT_TRUE(Run(printers, choice, [&c](const Seen& s) {
            for (const Step& step : c.steps) step(s);
            Key(VK_RETURN);
        }));
        EXPECT_EQ(choice.printer, c.expected);
        // Rows count from 0, so this id would be the seventh row.
        EXPECT_EQ(seen.controls.count(pp::kFirstPrinterRowId + pp::kMostVisibleRows), 0u) << "six rows at most";
        EXPECT_EQ(seen.controls.count(pp::kScrollDownId), 1u);
        EXPECT_LE(seen.dialogRect.bottom, 768) << "the whole dialog is on the screen";
    }
}

TEST_F(PrintDialog, RunsFromInsideAnotherWindowsMessage) {
    nestedPrinters = Printers({{"a", ""}, {"b", ""}});
    nestedChoice = PrintChoice{0, true};
    nestedResult = false;
    // Set by hand because this test does not use Run, which would open the dialog outside any
    // message handler.
    act = [](const Seen& s) {
        Click(s, pp::kFirstPrinterRowId + 1);
        Key(VK_RETURN);
    };
    // The order matters: the handler of this message starts the modal loop, which then delivers
    // the second one. The other way round, the owner would look before there was a dialog and
    // inject nothing, leaving no Enter to end it.
    PostMessageA(owner, kOpenDialogHere, 0, 0);
    PostMessageA(owner, kLookAtDialog, 0, 0);
    Pump();
    EXPECT_TRUE(seen.looked);
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(nestedResult);
    EXPECT_EQ(nestedChoice.printer, 1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(PrintDialog, ALabelTooWideIsCutAtACharacterWithAnEllipsis) {
    // The headless font: a character is a box half the height wide, with a
    // pixel between boxes, so n characters at 20 pixels are 11 n - 1 wide.
    struct Case {
        std::string text;
        int maxWidth;
        // Five characters are 11 * 5 - 1 = 54 wide and just fit. Six would be 65, so four stay and
        // the ellipsis takes the fifth place. At 43 there is room for four boxes: three two-byte
        // characters, kept whole, and the ellipsis. At 5 not even the ellipsis fits, yet it is
        // still returned; an empty text stays empty.
        std::string expected;
    } cases[] = {
        {"abcde", 54, "abcde"},
        {"abcdef", 54, "abcd\xE2\x80\xA6"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 43, "\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
        {"abc", 5, "\xE2\x80\xA6"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pp::FitText(c.text, 20, false, c.maxWidth), c.expected);
    }
}

}  // namespace
