// The print dialog's own controls keep their words inside themselves in
// every language of the pack: longer words get smaller type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/install/backends/headless/install_backends.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog_drawing.h"
#include "platform/printing/print_dialog_layout.h"
#include "resources/resource_pack.h"
#include "tests/support/catalogue_texts.h"

namespace {

namespace pp = platform::printing;

class PrintDialogDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::InstallBackends();
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
    }
    void TearDown() override { platform::UseLanguage("en"); }

    // Draws one control alone on a black dialog-sized bitmap and counts the
    // pixels it drew outside its own rectangle.
    static int PixelsOutside(const pp::PrintDialogLayout& layout, const RECT& r, void (*draw)(HDC, const RECT&)) {
        HDC memory = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(memory, layout.width, layout.height);
        HGDIOBJ old = SelectObject(memory, bitmap);
        draw(memory, r);
        const platform::Framebuffer& pixels = *platform::gdi::BitmapSurface(bitmap);
        int outside = 0;
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x)
                outside += (x < r.left || x >= r.right || y < r.top || y >= r.bottom) && pixels.At(x, y) != 0;
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        return outside;
    }
};

TEST_F(PrintDialogDrawing, EveryLanguagesWordsStayInsideTheirButtonsAndCards) {
    const pp::PrintDialogLayout layout = pp::LayoutFor(3);
    const std::vector<std::string> languages = EveryLanguage();
    ASSERT_GT(languages.size(), 20u);
    for (const std::string& code : languages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(platform::UseLanguage(code));
        EXPECT_EQ(PixelsOutside(layout, layout.cancel,
                                [](HDC dc, const RECT& r) { pp::DrawActionButton(dc, r, Translated("Cancel"), false, false); }),
                  0)
            << Translated("Cancel");
        EXPECT_EQ(PixelsOutside(layout, layout.print,
                                [](HDC dc, const RECT& r) { pp::DrawActionButton(dc, r, Translated("Print"), true, true); }),
                  0)
            << Translated("Print");
        EXPECT_EQ(PixelsOutside(layout, layout.portrait,
                                [](HDC dc, const RECT& r) {
                                    pp::DrawOrientation(dc, r, Translated("Portrait"), false, true, false);
                                }),
                  0)
            << Translated("Portrait");
        EXPECT_EQ(PixelsOutside(layout, layout.landscape,
                                [](HDC dc, const RECT& r) {
                                    pp::DrawOrientation(dc, r, Translated("Landscape"), true, true, false);
                                }),
                  0)
            << Translated("Landscape");
    }
}

}  // namespace
