// The dialog templates built from the tables, byte for byte.
#include <vector>

#include "platform/kernel/global_memory_testing.h"
#include "screen/dialog_tables.h"
#include "screen/dialog_template.h"
#include "tests/screen/screen_fixture.h"
#include "tests/support/template_bytes.h"

namespace {

// Writes the expected dialog templates by hand and compares them with the blocks that
// BuildDialogTemplate returns. Header gives the dialog's own part and AddOkButton appends its one
// item; ExpectTemplate then checks the whole block and frees it. The order of the calls is the
// order of the bytes, so a font has to be added between the two.
TemplateBytes Header(DWORD style, WORD items, WORD cx, WORD cy) {
    TemplateBytes t;
    t.Dword(style).Dword(0).Word(items).Word(0).Word(0).Word(cx).Word(cy).Text(u"").Text(u"").Text(u"");
    return t;
}

void AddOkButton(TemplateBytes& t, WORD x, WORD y, WORD cx, WORD cy) {
    // An item starts on a DWORD boundary, and the texts before it can end off one, hence Align
    // first. The id 1 is IDOK, by which the button is found in its dialog.
    t.Align().Dword(0x5000000B).Dword(0).Word(x).Word(y).Word(cx).Word(cy).Word(1).Text(u"BUTTON").Text(u"&OK");
    // A zero count: no creation data follows the item.
    t.Word(0);
}

class DialogTemplates : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ConnectDialogItemTables();
    }
    void TearDown() override {
        platform::FailGlobalAllocForTesting(false);
        ScreenTest::TearDown();
    }
    // The block's bytes: the template, then zeros to the end of the block.
    static void ExpectTemplate(int n, const std::vector<uint8_t>& expected) {
        HGLOBAL block = BuildDialogTemplate(n);
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(GlobalSize(block), 4096u);
        auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
        std::vector<uint8_t> wanted = expected;
        wanted.resize(4096, 0);
        // A plain EXPECT, so that a mismatch still goes on to unlock and free the block.
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4096), wanted);
        GlobalUnlock(block);
        GlobalFree(block);
    }
};

TEST_F(DialogTemplates, TheShownDialogsAreWrittenByteForByte) {
    // With base units of 8 x 16 a table unit is one dialog unit.
    TemplateBytes about = Header(WS_POPUP, 1, 180, 180);
    AddOkButton(about, 57, 148, 64, 25);
    ExpectTemplate(DIALOG_ABOUT, about.Bytes());
    // Two pixels to a unit at these base units: 512 x 384 units fill the 1024 x 768 screen.
    TemplateBytes ending = Header(WS_POPUP, 1, 512, 384);
    AddOkButton(ending, 225, 348, 62, 26);
    ExpectTemplate(DIALOG_ENDING, ending.Bytes());
}

TEST_F(DialogTemplates, ASetFontRowAddsItsPointSizeAndFace) {
    // The table is shared by the whole test program, so the row is kept here and put back at the
    // end.
    const DialogRow shipped = dialogTable[2];
    dialogTable[2].style |= DS_SETFONT;
    dialogTable[2].pointSize = 10;
    dialogTable[2].face = u"arial";
    TemplateBytes expected = Header(WS_POPUP | DS_SETFONT, 1, 156, 145);
    // Size and face belong to the header, after the title and before the first item. Without
    // DS_SETFONT they are absent altogether, as in the test above.
    expected.Word(10).Text(u"arial");
    AddOkButton(expected, 45, 113, 64, 25);
    ExpectTemplate(2, expected.Bytes());
    dialogTable[2] = shipped;
}

TEST_F(DialogTemplates, NoDialogOutsideTheTable) {
    // The nearest numbers outside the table on either side; both must give null and not read a
    // row.
    EXPECT_EQ(BuildDialogTemplate(-1), nullptr);
    EXPECT_EQ(BuildDialogTemplate(kDialogCount), nullptr);
}

TEST_F(DialogTemplates, WithoutMemoryThereIsNoTemplate) {
    platform::FailGlobalAllocForTesting(true);
    EXPECT_EQ(BuildDialogTemplate(DIALOG_ABOUT), nullptr);
    platform::FailGlobalAllocForTesting(false);
    // Builds the same dialog again to show that the failure was not remembered. The caller owns
    // the block and frees it.
    HGLOBAL block = BuildDialogTemplate(DIALOG_ABOUT);
    EXPECT_NE(block, nullptr);
    GlobalFree(block);
}

}  // namespace
