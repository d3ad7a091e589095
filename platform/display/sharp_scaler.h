// Shows the 1024 x 768 screen on a larger or smaller device surface, aspect
// kept and centred, sharp: each device pixel takes the screen pixels it
// covers by their share of it, so at a whole factor every pixel is copied
// and an edge between two screen pixels blends at most one device pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/framebuffer.h"

namespace platform {

class SharpScaler {
public:
    // A device surface of `deviceWidth` x `deviceHeight` showing a screen of
    // `screenWidth` x `screenHeight`. Without `allowAvx2` it draws as on a
    // processor that lacks AVX2.
    SharpScaler(int screenWidth, int screenHeight, int deviceWidth, int deviceHeight, bool allowAvx2 = true);

    int DeviceWidth() const { return m_deviceWidth; }
    int DeviceHeight() const { return m_deviceHeight; }
    // Where the picture lies on the device; black bars around it.
    const RECT& Picture() const { return m_picture; }
    // Device pixels per screen pixel.
    double Scale() const { return m_scale; }

    // The device rectangle that `changed` screen pixels reach.
    RECT DeviceRectOf(const RECT& changed) const;
    // The screen pixel under a device pixel; none on the black bars.
    std::optional<POINT> ScreenPointOf(int deviceX, int deviceY) const;

    // Draws the part of `screen` that `changed` reaches into a 32-bit device
    // surface of `pitch` pixels a row, and returns the device rectangle drawn.
    RECT Draw(const Framebuffer& screen, const RECT& changed, uint32_t* device, int pitch);
    // Paints the bars around the picture black.
    void DrawBars(uint32_t* device, int pitch) const;

private:
    // One device column or row: the first screen pixel it covers and the
    // weights, out of 128, of that one and the next two.
    struct Taps {
        int first = 0;
        uint16_t weight[3] = {128, 0, 0};
    };
    static std::vector<Taps> AxisTaps(int screenSize, int deviceSize);
    // Eight device columns from the eight screen pixels at `base` on: each
    // column's two pixels among them, the first one's weight, and both
    // weights as a byte pair for the vector blend. Columns that reach
    // further (scales just above 1) do not fit and go one by one.
    struct alignas(32) ColumnGroup {
        uint16_t weights[8];
        uint8_t first[8], second[8];
        uint8_t firstWeight[8];
        int32_t base = 0;
        bool fits = false;
    };
    // Empty when shrinking, where a column may take three pixels.
    void MakeColumnGroups();
    // Columns of groups [fromGroup, toGroup) of one screen row, into `out`.
    void ScaleRow(const uint32_t* screenRow, int fromGroup, int toGroup, uint32_t* out) const;

    int m_screenWidth, m_screenHeight;
    int m_deviceWidth, m_deviceHeight;
    double m_scale;
    RECT m_picture{};
    std::vector<Taps> m_columns, m_rows;
    std::vector<ColumnGroup> m_groups;
    bool m_sameColumns = false;  // one device column per screen column
    bool m_avx2 = false;
    // Screen rows scaled across, kept while the rows below are drawn.
    struct ScaledRow {
        int screenRow = -1;
        std::vector<uint32_t> pixels;
    };
    ScaledRow m_scaled[3];
};

}  // namespace platform
