// The dialog manager: windows and controls from a template, the modal loop,
// Enter and Escape, the template's font, and templates it must refuse.
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/template_bytes.h"

namespace {

// A header and `items` buttons from id `firstId` on; with a face, DS_SETFONT
// and its block.
TemplateBytes DialogTemplate(int items, const char16_t* face = nullptr, WORD firstId = IDOK) {
    TemplateBytes t;
    // The fields follow the DLGTEMPLATE layout: style, extended style, item count, then x, y,
    // width and height in dialog units, then menu, class and caption. The empty menu and class
    // strings mean no menu and the standard dialog class.
    t.Dword(WS_POPUP | (face ? DS_SETFONT : 0)).Dword(0).Word(static_cast<WORD>(items));
    t.Word(10).Word(20).Word(100).Word(50).Text(u"").Text(u"").Text(u"caption");
    // The point size and face may be present only together with DS_SETFONT; without that bit they
    // would be read as the start of the first item.
    if (face) t.Word(10).Text(face);
    for (int i = 0; i < items; ++i) {
        // Items start on a DWORD boundary, and the strings before them can end on an odd WORD.
        t.Align().Dword(WS_CHILD | WS_VISIBLE).Dword(0);
        t.Word(static_cast<WORD>(5 + 10 * i)).Word(8).Word(40).Word(12).Word(static_cast<WORD>(firstId + i));
        // 0xFFFF says that an ordinal follows in place of a class name, and 0x0080 is the button
        // class. The last word is the size of the creation data, here none.
        t.Word(0xFFFF).Word(0x0080).Text(u"OK").Word(0);
    }
    return t;
}

// What the dialog procedure saw. The dialog is destroyed before the modal call returns, so
// anything a test wants to know about it has to be noted while it is alive.
struct Seen {
    HWND dialog = nullptr;
    bool initBeforeShown = false;
    bool ownerDisabled = false;
    RECT windowRect{};
    RECT buttonRect{};
    HGDIOBJ buttonFont = nullptr;
    std::string buttonFace;
    std::string secondButtonFace;
    std::vector<WPARAM> commands;
};
Seen seen;
HWND dialogOwner = nullptr;

// Notes the dialog's state at WM_INITDIALOG and ends the dialog at the first command. It is a
// plain function without captures, so it works through the globals seen and dialogOwner.
intptr_t RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        seen.dialog = dialog;
        seen.initBeforeShown = !IsWindowVisible(dialog);
        GetWindowRect(dialog, &seen.windowRect);
        GetWindowRect(GetDlgItem(dialog, IDOK), &seen.buttonRect);
        seen.buttonFont = reinterpret_cast<HGDIOBJ>(SendMessageA(GetDlgItem(dialog, IDOK), WM_GETFONT, 0, 0));
        seen.buttonFace = FontFaceOf(seen.buttonFont);
        seen.secondButtonFace =
            FontFaceOf(reinterpret_cast<HGDIOBJ>(SendMessageA(GetDlgItem(dialog, IDOK + 1), WM_GETFONT, 0, 0)));
        return TRUE;
    }
    if (message == WM_COMMAND) {
        seen.commands.push_back(wParam);
        seen.ownerDisabled = !IsWindowEnabled(dialogOwner);
        // Ten times the command tells a result passed through EndDialog from a bare id and from
        // the failure value -1: IDOK gives 10 and IDCANCEL 20.
        EndDialog(dialog, static_cast<intptr_t>(wParam) * 10);
        return TRUE;
    }
    return FALSE;
}

class DialogManager : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        seen = Seen{};
        m_owner = dialogOwner = TopLevel(0, 0, 1024, 768);
        Pump();
    }
    // Blocks until the procedure ends the dialog, so the input that ends it must be queued before
    // the call. The block is freed here even when the template is refused.
    intptr_t Run(HGLOBAL block) {
        intptr_t result = DialogBoxIndirectParamA(nullptr, block, m_owner, RecordingDialogProc, 0);
        GlobalFree(block);
        return result;
    }
    HWND m_owner = nullptr;
};

TEST_F(DialogManager, BaseUnitsAreEightBySixteen) {
    EXPECT_EQ(GetDialogBaseUnits(), 8 | (16 << 16));
}

TEST_F(DialogManager, DialogAndControlsArePlacedInDialogUnits) {
    Screen().PressKey(VK_RETURN, '\r');
    ASSERT_EQ(Run(DialogTemplate(1).Block()), IDOK * 10);
    EXPECT_TRUE(seen.initBeforeShown);
    // A dialog unit is 2 pixels across and 2 down with 8 x 16 base units.
    EXPECT_EQ(seen.windowRect.left, 20);
    EXPECT_EQ(seen.windowRect.top, 40);
    EXPECT_EQ(seen.windowRect.right - seen.windowRect.left, 200);
    EXPECT_EQ(seen.windowRect.bottom - seen.windowRect.top, 100);
    // Item positions count from the dialog's client area, which starts at the window's corner as
    // the popup has no border: 5 units are 10 pixels, added to the dialog's 20.
    EXPECT_EQ(seen.buttonRect.left, 20 + 10);
    EXPECT_EQ(seen.buttonRect.top, 40 + 16);
    EXPECT_EQ(seen.buttonRect.right - seen.buttonRect.left, 80);
    EXPECT_EQ(seen.buttonRect.bottom - seen.buttonRect.top, 24);
    EXPECT_EQ(seen.buttonFont, nullptr) << "no DS_SETFONT: the system font";
    EXPECT_FALSE(IsWindow(seen.dialog)) << "the dialog is gone once it ends";
}

TEST_F(DialogManager, EnterEscapeAndTheButtonAreCommandsAndTheOwnerWaits) {
    struct Case {
        const char* what;
        UINT key;
        WPARAM command;
    } cases[] = {{"Enter", VK_RETURN, IDOK}, {"Escape", VK_ESCAPE, IDCANCEL}, {"button", 0, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen = Seen{};
        // Key 0 stands for a click instead, at (35, 61), which is 5 pixels inside the button's
        // top-left corner at (30, 56).
        if (c.key) Screen().PressKey(c.key);
        else Screen().Click(20 + 10 + 5, 40 + 16 + 5);
        EXPECT_EQ(Run(DialogTemplate(1).Block()), static_cast<intptr_t>(c.command) * 10);
        EXPECT_EQ(seen.commands, std::vector<WPARAM>{c.command});
        EXPECT_TRUE(seen.ownerDisabled) << "the owner takes no input while the dialog runs";
        EXPECT_TRUE(IsWindowEnabled(m_owner)) << "and gets it back afterwards";
    }
}

TEST_F(DialogManager, EnterAndEscapeStillWorkAfterAClickOnTheDisabledOwner) {
    // An owner that, like the main window, takes the focus whenever the
    // pointer is over it.
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m != WM_SETCURSOR) return DefWindowProcA(w, m, wp, lp);
        SetFocus(w);
        return TRUE;
    };
    wc.lpszClassName = "focus taker";
    RegisterClassExA(&wc);
    // The plain owner from SetUp is replaced, and both variables must follow: Run passes m_owner,
    // while the dialog procedure looks at dialogOwner.
    DestroyWindow(m_owner);
    m_owner = dialogOwner =
        CreateWindowExA(0, "focus taker", "owner", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(m_owner, SW_SHOW);
    Pump();
    const struct {
        const char* what;
        UINT key;
        WPARAM command;
    } cases[] = {{"Enter", VK_RETURN, IDOK}, {"Escape", VK_ESCAPE, IDCANCEL}};
    // If the click ended the dialog, the result would be 70 and not the 10 or 20 expected.
    constexpr WORD kButton = 7;  // neither IDOK nor IDCANCEL
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen = Seen{};
        // Outside the dialog at (20, 40) to (220, 140), then the key; should
        // the key be lost, the click on the button ends the dialog instead.
        Screen().Click(600, 500);
        Screen().PressKey(c.key);
        Screen().Click(20 + 10 + 5, 40 + 16 + 5);
        EXPECT_EQ(Run(DialogTemplate(1, nullptr, kButton).Block()), static_cast<intptr_t>(c.command) * 10);
        EXPECT_EQ(seen.commands, std::vector<WPARAM>{c.command});
        Pump();  // the click left over goes to the owner
    }
}

TEST_F(DialogManager, MessagesOfTheOwnerAreDispatchedMeanwhile) {
    // Posting just queues the message, and nothing pumps between here and Run, so the count below
    // shows that the modal loop dispatched it.
    PostMessageA(m_owner, WM_USER + 5, 0, 0);
    Screen().PressKey(VK_RETURN, '\r');
    Run(DialogTemplate(1).Block());
    EXPECT_EQ(CountSent(m_owner, WM_USER + 5), 1);
}

TEST_F(DialogManager, TheTemplateFontGoesToEveryControl) {
    struct Case {
        const char16_t* face;
        // The two faces differ in length so that the first item is reached both ways: "arial bold"
        // ends at byte 62 and needs two pad bytes, "x" ends at byte 44 and needs none.
        const char* expected;
    } cases[] = {{u"arial bold", "arial bold"}, {u"x", "x"}};
    for (const Case& c : cases) {
        seen = Seen{};
        Screen().PressKey(VK_RETURN, '\r');
        Run(DialogTemplate(2, c.face).Block());
        ASSERT_NE(seen.buttonFont, nullptr);
        EXPECT_EQ(seen.buttonFace, c.expected);
        EXPECT_EQ(seen.secondButtonFace, c.expected);
    }
    EXPECT_EQ(FontFaceOf(seen.buttonFont), "") << "the dialog's font is freed with it";
}

TEST_F(DialogManager, ATemplateCutShortAnywhereIsRefused) {
    // With a font block and two items, the cuts fall in every kind of section: header, strings,
    // font and items. The sizes run from 0 to one byte short of the whole.
    const TemplateBytes whole = DialogTemplate(2, u"sans");
    for (size_t size = 0; size < whole.Size(); ++size) {
        SCOPED_TRACE(size);
        // Cleared on each turn, so that the error left by the previous size cannot pass for this
        // one's.
        SetLastError(0);
        EXPECT_EQ(Run(whole.Block(size)), -1);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        EXPECT_EQ(seen.dialog, nullptr) << "no dialog is made";
    }
}

TEST_F(DialogManager, UnknownClassesAndBadHandlesAreRefused) {
    TemplateBytes unknownOrdinal;
    unknownOrdinal.Dword(WS_POPUP).Dword(0).Word(1).Word(0).Word(0).Word(10).Word(10);
    unknownOrdinal.Text(u"").Text(u"").Text(u"").Align().Dword(WS_VISIBLE).Dword(0);
    // The ordinal 0x0085 is well formed but names a class that is refused here, so the dialog must
    // fail because of its one item.
    unknownOrdinal.Word(0).Word(0).Word(5).Word(5).Word(1).Word(0xFFFF).Word(0x0085).Text(u"").Word(0);
    TemplateBytes unknownName;
    // Here the dialog itself asks for a class by name, and there are no items that could fail
    // instead.
    unknownName.Dword(WS_POPUP).Dword(0).Word(0).Word(0).Word(0).Word(10).Word(10);
    unknownName.Text(u"").Text(u"no such class").Text(u"");
    EXPECT_EQ(Run(unknownOrdinal.Block()), -1);
    EXPECT_EQ(Run(unknownName.Block()), -1);
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, nullptr, m_owner, RecordingDialogProc, 0), -1);
    EXPECT_EQ(seen.dialog, nullptr);
    EXPECT_FALSE(EndDialog(m_owner, 1)) << "only a running dialog can end";
}

}  // namespace
