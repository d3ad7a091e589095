// The words drawn at run time, the print dialog's and the message boxes', in
// every language of the pack and with the faces the real text rasterizer
// picks: each word has a glyph for every letter and stays inside its place.
// The dialog and the boxes run as the program runs them; a word's ink is what
// changes when the same words are drawn again with no letters.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/translation.h"
#include "platform/printing/print_dialog.h"
#include "platform/printing/print_dialog_layout.h"
#include "platform/ui/window.h"
#include "resources/resource_pack.h"
#include "tests/e2e/sdl/noting_rasterizer.h"
#include "tests/platform/ui_fixture.h"
#include "tests/support/catalogue_texts.h"

namespace {

namespace pp = platform::printing;

// The source line at "path:line" and the one before it, where a call may start.
std::string SourceAround(const std::string& reference) {
    const size_t colon = reference.rfind(':');
    std::ifstream in(TW_SOURCE_DIR "/" + reference.substr(0, colon));
    const int wanted = std::stoi(reference.substr(colon + 1));
    std::string lines, line;
    for (int number = 1; number <= wanted && std::getline(in, line); ++number)
        if (number >= wanted - 1) lines += line + "\n";
    return lines;
}

// The catalogue's texts that go into message boxes: the box's own words, and
// the texts marked where the code calls MessageBoxA.
std::vector<std::string> MessageBoxTextsOfCatalogue() {
    std::vector<std::string> texts;
    for (const TemplateText& text : TemplateTexts())
        for (const std::string& reference : text.references)
            if (reference.rfind("platform/ui/message_box.cpp:", 0) == 0 ||
                SourceAround(reference).find("MessageBoxA(") != std::string::npos) {
                texts.push_back(text.english);
                break;
            }
    return texts;
}

// The string table's texts, which the program puts in its message boxes.
std::vector<std::string> StringTableTexts() {
    std::vector<std::string> texts;
    for (UINT id = 1; id < 256; ++id) {
        char text[512] = {};
        if (LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text - 1) > 0) texts.emplace_back(text);
    }
    return texts;
}

NotingRasterizer noting;
std::function<void()> lookInside;
constexpr UINT kLook = WM_USER + 1;

LRESULT OwnerProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kLook) {
        lookInside();
        return 0;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

RECT Inset(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }
bool Holds(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

class RunTimeWords : public WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
        platform::InstallTextRasterizer(&noting);
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "words owner";
        RegisterClassExA(&wc);
        m_owner = CreateWindowExA(0, "words owner", "Tintwell 17", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                                  nullptr, nullptr);
        ShowWindow(m_owner, SW_SHOW);
        Pump();
    }
    void TearDown() override {
        platform::InstallTextRasterizer(nullptr);
        platform::UseLanguage("en");
        WindowSystemTest::TearDown();
    }

    // Paints `window` and its controls with words and without, and counts the
    // pixels of words that lie outside their places: inside a control, at least
    // kInside pixels from its edge (a word cut off at a control's edge leaves
    // ink there); elsewhere, inside one of `faceSpots`.
    static int InkOutsidePlaces(HWND window, const std::vector<RECT>& faceSpots) {
        constexpr int kInside = 3;
        const auto painted = [window](bool blank) {
            noting.blank = blank;
            InvalidateRect(window, nullptr, TRUE);
            for (Window* control : window->children) InvalidateRect(control, nullptr, TRUE);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&msg);
            noting.blank = false;
            return platform::ui::Screen();
        };
        const platform::Framebuffer words = painted(false);
        const platform::Framebuffer none = painted(true);
        RECT all{};
        GetWindowRect(window, &all);
        std::vector<RECT> controls;
        for (Window* control : window->children) {
            RECT r{};
            GetWindowRect(control, &r);
            controls.push_back(r);
        }
        int outside = 0;
        for (int y = std::max<int>(all.top, 0); y < std::min<int>(all.bottom, words.height); ++y)
            for (int x = std::max<int>(all.left, 0); x < std::min<int>(all.right, words.width); ++x) {
                if (words.At(x, y) == none.At(x, y)) continue;
                bool placed = false, inControl = false;
                for (const RECT& r : controls)
                    if (Holds(r, x, y)) inControl = true, placed = placed || Holds(Inset(r, kInside), x, y);
                if (!inControl)
                    for (const RECT& r : faceSpots) placed = placed || Holds(r, x, y);
                outside += !placed;
            }
        return outside;
    }

    // Every line drawn since the last call has a glyph for each letter in the face the rasterizer chose.
    static void ExpectEveryLetterHasAGlyph() {
        EXPECT_FALSE(noting.lines.empty());
        for (const auto& [face, height, bold, text] : noting.lines)
            EXPECT_EQ(platform::sdl::LettersWithoutGlyph(face, height, bold, text), 0)
                << "\"" << text << "\" in " << face << (bold ? " bold" : "");
        noting.lines.clear();
    }

    HWND m_owner = nullptr;
};

// Twelve printers without names are labelled by number; the last chosen
// scrolls the list to "Printer 7" ... "Printer 12". Each orientation chosen
// once, as the chosen card's words are bold.
TEST_F(RunTimeWords, ThePrintDialogsWordsHaveTheirGlyphsAndStayInTheirPlaces) {
    const std::vector<pp::PrinterInfo> printers(12);
    const pp::PrintDialogLayout layout = pp::LayoutFor(static_cast<int>(printers.size()));
    for (const std::string& code : EveryLanguage()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(platform::UseLanguage(code));
        for (const bool landscape : {false, true}) {
            bool looked = false;
            lookInside = [&] {
                HWND dialog = platform::ui::FindTopLevelWindow(Translated("Print"));
                ASSERT_NE(dialog, nullptr);
                looked = true;
                RECT at{};
                GetWindowRect(dialog, &at);
                std::vector<RECT> spots = {Inset(layout.caption, 4), layout.printerHeading, layout.orientationHeading};
                for (RECT& r : spots) r = RECT{r.left + at.left, r.top + at.top, r.right + at.left, r.bottom + at.top};
                EXPECT_EQ(InkOutsidePlaces(dialog, spots), 0) << (landscape ? "landscape chosen" : "portrait chosen");
                EndDialog(dialog, IDCANCEL);
            };
            PostMessageA(m_owner, kLook, 0, 0);
            pp::PrintChoice choice{11, landscape};
            EXPECT_FALSE(pp::ShowPrintDialog(m_owner, printers, choice));
            EXPECT_TRUE(looked);
        }
        ExpectEveryLetterHasAGlyph();
    }
}

// Each text as a box's line and as its caption, with OK and Cancel.
TEST_F(RunTimeWords, TheMessageBoxesWordsHaveTheirGlyphsAndStayInTheBox) {
    std::vector<std::string> texts = MessageBoxTextsOfCatalogue();
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : StringTableTexts()) texts.push_back(text);
    for (const std::string& code : EveryLanguage()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(platform::UseLanguage(code));
        for (const std::string& english : texts) {
            const std::string text = Translated(english.c_str());
            bool looked = false;
            lookInside = [&] {
                HWND box = platform::ui::FindTopLevelWindow(text);
                ASSERT_NE(box, nullptr);
                looked = true;
                RECT at{};
                GetWindowRect(box, &at);
                // Clear of the box's frame, two pixels wide: a line too long for the box is cut at its edge.
                EXPECT_EQ(InkOutsidePlaces(box, {Inset(at, 3)}), 0) << text;
                SendMessageA(box, WM_CLOSE, 0, 0);
            };
            PostMessageA(m_owner, kLook, 0, 0);
            MessageBoxA(m_owner, text.c_str(), text.c_str(), MB_OKCANCEL);
            EXPECT_TRUE(looked) << text;
        }
        ExpectEveryLetterHasAGlyph();
    }
}

}  // namespace
