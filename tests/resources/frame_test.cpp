// The frame leaves a calm tray under every control and the title: right
// around each of them it has the colour of the control's own corners, so the
// rounded controls sit on it without a seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/resources.h"
#include "resources/resource_pack.h"

namespace {

// Reads the two border bitmaps as one picture of the screen and compares it with a table of
// control rectangles. EveryControl gives each control's bitmap, position and size in screen
// coordinates, and FrameAt turns a screen point into a pixel of the strip bitmap that covers it.
// One test probes the frame just outside each rectangle, the other scans the frame inside it. The
// fixture installs the resources before it loads a bitmap and holds the two strips for the length
// of a test.
struct Control {
    std::string what;
    LPCSTR bitmap;
    int x, y, width, height;
};

std::vector<Control> EveryControl() {
    std::vector<Control> all = {
        {"Quit", "QuitBtn", 13, 20, 128, 50},   {"Print", "PrintBtn", 447, 15, 64, 60},
        {"Clear", "ClearBtn", 513, 15, 64, 60}, {"Info", "InfoBtn", 885, 20, 128, 50},
        {"Up", "UpBtn", 350, 694, 64, 60},      {"Down", "DownBtn", 609, 694, 64, 60},
        {"title", "Titles", 414, 705, 196, 40},
    };
    const int tabX[8] = {154, 228, 302, 376, 589, 663, 737, 811};
    // Resource ids follow the tab order: tab 3 is bitmap 94 at x 376.
    for (int g = 0; g < 8; ++g) all.push_back({"tab " + std::to_string(g), MAKEINTRESOURCEA(91 + g), tabX[g], 9, 60, 65});
    // The order runs down the left side, along the bottom and up the right, and it fixes the
    // bitmap: entry 14, at (689, 694), gets id 115. Spots are 65 apart for 64-pixel swatches, so
    // the probe below the one at y 109 reads row 173, the single row of frame before the next
    // swatch.
    const int swatchSpots[28][2] = {
        {15, 109},  {15, 174},  {15, 239},  {15, 304},  {15, 369},  {15, 434},  {15, 499},
        {15, 564},  {15, 629},  {15, 694},  {80, 694},  {145, 694}, {210, 694}, {275, 694},
        {689, 694}, {754, 694}, {819, 694}, {884, 694}, {949, 694}, {949, 629}, {949, 564},
        {949, 499}, {949, 434}, {949, 369}, {949, 304}, {949, 239}, {949, 174}, {949, 109},
    };
    for (int s = 0; s < 28; ++s) {
        all.push_back({"swatch " + std::to_string(s), MAKEINTRESOURCEA(101 + s), swatchSpots[s][0], swatchSpots[s][1], 64, 64});
    }
    return all;
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(platform::InstallModuleResources(ProgramResources()), 0u);
        m_topBottom = Load("TopBottomBorder");
        m_leftRight = Load("LeftRightBorder");
        ASSERT_NE(m_topBottom, nullptr);
        ASSERT_NE(m_leftRight, nullptr);
    }
    void TearDown() override {
        DeleteObject(m_topBottom);
        DeleteObject(m_leftRight);
    }

    static HBITMAP Load(LPCSTR key) {
        return LoadImageA(GetModuleHandleA(nullptr), key, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE);
    }

    // The frame's pixel at a screen point, from the strip that covers it.
    uint32_t FrameAt(int x, int y) const {
        const platform::Framebuffer& topBottom = *platform::gdi::BitmapSurface(m_topBottom);
        const platform::Framebuffer& leftRight = *platform::gdi::BitmapSurface(m_leftRight);
        // Rows are tested before columns, so the screen's corners belong to the top and bottom
        // strips.
        if (y < 90) return topBottom.At(x, y);
        // The bottom strip is stored under the top one: screen row 694 is bitmap row 106.
        if (y >= 678) return topBottom.At(x, y - 678 + 90);
        if (x < 90) return leftRight.At(x, y - 90);
        EXPECT_GE(x, 934) << "inside the drawing area";
        // The right strip is stored beside the left one, so screen column 934 is bitmap column 90.
        return leftRight.At(x - 934 + 90, y - 90);
    }

    HBITMAP m_topBottom = nullptr;
    HBITMAP m_leftRight = nullptr;
};

TEST_F(Frame, AroundEveryControlIsTheColourOfItsCorners) {
    for (const Control& control : EveryControl()) {
        SCOPED_TRACE(control.what);
        HBITMAP bitmap = Load(control.bitmap);
        ASSERT_NE(bitmap, nullptr);
        // The colour is taken by value before the bitmap that owns the surface is deleted.
        const uint32_t corner = platform::gdi::BitmapSurface(bitmap)->At(0, 0);
        DeleteObject(bitmap);
        const int midX = control.x + control.width / 2, midY = control.y + control.height / 2;
        EXPECT_EQ(FrameAt(midX, control.y - 1), corner) << "above";
        EXPECT_EQ(FrameAt(midX, control.y + control.height), corner) << "below";
        EXPECT_EQ(FrameAt(control.x - 1, midY), corner) << "left";
        EXPECT_EQ(FrameAt(control.x + control.width, midY), corner) << "right";
    }
}

// Under a control the frame is calm: one colour, nothing that could peep out.
TEST_F(Frame, UnderEveryControlTheFrameIsOneColour) {
    for (const Control& control : EveryControl()) {
        SCOPED_TRACE(control.what);
        const uint32_t first = FrameAt(control.x, control.y);
        int other = 0;
        // A control may span two strips: the swatch at y 629 takes rows up to 677 from the side
        // bitmap and 678 to 692 from the bottom one.
        for (int y = control.y; y < control.y + control.height; ++y) {
            for (int x = control.x; x < control.x + control.width; ++x) other += FrameAt(x, y) != first;
        }
        EXPECT_EQ(other, 0);
    }
}

}  // namespace
