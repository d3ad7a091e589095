// The sharp scaler: per device column and row, the screen pixels it covers
// and their shares, worked out once in whole numbers.
#include "platform/display/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr uint32_t kFull = 256;

// Two channels at a time: red and blue, then green.
inline uint32_t Weighted(uint32_t p, uint32_t w, uint32_t& green) {
    green += (p & 0x00FF00u) * w;
    return (p & 0xFF00FFu) * w;
}

inline uint32_t Blend2(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb) {
    uint32_t g = 0;
    uint32_t rb = Weighted(a, wa, g) + Weighted(b, wb, g);
    return ((rb >> 8) & 0xFF00FFu) | ((g >> 8) & 0x00FF00u);
}

inline uint32_t Blend3(const uint32_t* p, const uint16_t* w) {
    uint32_t g = 0;
    uint32_t rb = Weighted(p[0], w[0], g) + Weighted(p[1], w[1], g) + Weighted(p[2], w[2], g);
    return ((rb >> 8) & 0xFF00FFu) | ((g >> 8) & 0x00FF00u);
}

}  // namespace

SharpScaler::SharpScaler(int screenWidth, int screenHeight, int deviceWidth, int deviceHeight)
    : m_screenWidth(screenWidth), m_screenHeight(screenHeight),
      m_deviceWidth(std::max(1, deviceWidth)), m_deviceHeight(std::max(1, deviceHeight)) {
    m_scale = std::min(static_cast<double>(m_deviceWidth) / screenWidth,
                       static_cast<double>(m_deviceHeight) / screenHeight);
    // Whole device pixels; the side that limits the scale fills the device.
    int width = std::clamp(static_cast<int>(screenWidth * m_scale + 0.5), 1, m_deviceWidth);
    int height = std::clamp(static_cast<int>(screenHeight * m_scale + 0.5), 1, m_deviceHeight);
    int left = (m_deviceWidth - width) / 2, top = (m_deviceHeight - height) / 2;
    m_picture = RECT{left, top, left + width, top + height};
    m_columns = AxisTaps(screenWidth, width);
    m_rows = AxisTaps(screenHeight, height);
    for (ScaledRow& row : m_scaled) row.pixels.resize(static_cast<size_t>(width) + 2);
}

std::vector<SharpScaler::Taps> SharpScaler::AxisTaps(int screenSize, int deviceSize) {
    // Device pixel d spans [d * screenSize, (d + 1) * screenSize) in units of
    // which each screen pixel holds deviceSize.
    std::vector<Taps> taps(static_cast<size_t>(deviceSize));
    const int64_t s = screenSize, n = deviceSize;
    for (int64_t d = 0; d < n; ++d) {
        const int64_t from = d * s, to = (d + 1) * s;
        Taps& t = taps[static_cast<size_t>(d)];
        t.first = static_cast<int>(from / n);
        uint32_t given = 0;
        int last = 0;
        for (int i = 0; i < 3; ++i) {
            const int64_t pixel = t.first + i;
            const int64_t cover = std::min(to, (pixel + 1) * n) - std::max(from, pixel * n);
            uint32_t w = pixel < s && cover > 0 ? static_cast<uint32_t>((cover * kFull + s / 2) / s) : 0;
            t.weight[i] = static_cast<uint16_t>(w);
            given += w;
            if (w) last = i;
        }
        // Rounding (or more than three pixels when shrinking below half)
        // leaves a remainder: the last pixel that counts takes it.
        t.weight[last] = static_cast<uint16_t>(t.weight[last] + static_cast<int>(kFull) - static_cast<int>(given));
    }
    return taps;
}

RECT SharpScaler::DeviceRectOf(const RECT& changed) const {
    RECT c = Intersect(changed, RECT{0, 0, m_screenWidth, m_screenHeight});
    if (IsEmpty(c)) return RECT{};
    // The device pixels whose taps reach from `from` to `to` (exclusive).
    auto span = [](const std::vector<Taps>& taps, int from, int to, int& first, int& end) {
        auto reaches = [](const Taps& t) { return t.first + (t.weight[2] ? 2 : t.weight[1] ? 1 : 0); };
        auto lo = std::partition_point(taps.begin(), taps.end(), [&](const Taps& t) { return reaches(t) < from; });
        auto hi = std::partition_point(lo, taps.end(), [&](const Taps& t) { return t.first < to; });
        first = static_cast<int>(lo - taps.begin());
        end = static_cast<int>(hi - taps.begin());
    };
    int x0, x1, y0, y1;
    span(m_columns, c.left, c.right, x0, x1);
    span(m_rows, c.top, c.bottom, y0, y1);
    return RECT{m_picture.left + x0, m_picture.top + y0, m_picture.left + x1, m_picture.top + y1};
}

std::optional<POINT> SharpScaler::ScreenPointOf(int deviceX, int deviceY) const {
    const int64_t x = deviceX - m_picture.left, y = deviceY - m_picture.top;
    const int64_t w = m_picture.right - m_picture.left, h = m_picture.bottom - m_picture.top;
    if (x < 0 || y < 0 || x >= w || y >= h) return std::nullopt;
    // The screen pixel under the device pixel's centre.
    return POINT{static_cast<LONG>((2 * x + 1) * m_screenWidth / (2 * w)),
                 static_cast<LONG>((2 * y + 1) * m_screenHeight / (2 * h))};
}

void SharpScaler::ScaleRow(const uint32_t* screenRow, int fromX, int toX, uint32_t* out) const {
    for (int d = fromX; d < toX; ++d) {
        const Taps& t = m_columns[static_cast<size_t>(d)];
        const uint32_t* p = screenRow + t.first;
        if (t.weight[0] == kFull) out[d] = p[0];
        else if (!t.weight[2]) out[d] = Blend2(p[0], p[1], t.weight[0], t.weight[1]);
        else out[d] = Blend3(p, t.weight);
    }
}

RECT SharpScaler::Draw(const Framebuffer& screen, const RECT& changed, uint32_t* device, int pitch) {
    RECT area = DeviceRectOf(changed);
    if (IsEmpty(area)) return area;
    const int fromX = area.left - m_picture.left, toX = area.right - m_picture.left;
    for (ScaledRow& row : m_scaled) row.screenRow = -1;
    // Rows only ever move down, so three slots by row number never collide.
    auto scaled = [&](int screenRow) -> const uint32_t* {
        ScaledRow& slot = m_scaled[screenRow % 3];
        if (slot.screenRow != screenRow) {
            ScaleRow(screen.pixels.data() + static_cast<size_t>(screenRow) * screen.width, fromX, toX,
                     slot.pixels.data());
            slot.screenRow = screenRow;
        }
        return slot.pixels.data();
    };
    for (int y = area.top; y < area.bottom; ++y) {
        const Taps& t = m_rows[static_cast<size_t>(y - m_picture.top)];
        uint32_t* out = device + static_cast<size_t>(y) * pitch + m_picture.left;
        if (t.weight[0] == kFull) {
            std::memcpy(out + fromX, scaled(t.first) + fromX, static_cast<size_t>(toX - fromX) * 4);
        } else if (!t.weight[2]) {
            const uint32_t* a = scaled(t.first);
            const uint32_t* b = scaled(t.first + 1);
            for (int x = fromX; x < toX; ++x) out[x] = Blend2(a[x], b[x], t.weight[0], t.weight[1]);
        } else {
            const uint32_t* rows[3] = {scaled(t.first), scaled(t.first + 1), scaled(t.first + 2)};
            for (int x = fromX; x < toX; ++x) {
                const uint32_t p[3] = {rows[0][x], rows[1][x], rows[2][x]};
                out[x] = Blend3(p, t.weight);
            }
        }
    }
    return area;
}

void SharpScaler::DrawBars(uint32_t* device, int pitch) const {
    for (int y = 0; y < m_deviceHeight; ++y) {
        uint32_t* row = device + static_cast<size_t>(y) * pitch;
        if (y < m_picture.top || y >= m_picture.bottom) {
            std::fill(row, row + m_deviceWidth, 0u);
            continue;
        }
        std::fill(row, row + m_picture.left, 0u);
        std::fill(row + m_picture.right, row + m_deviceWidth, 0u);
    }
}

}  // namespace platform
