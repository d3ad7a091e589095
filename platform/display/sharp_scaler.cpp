// The sharp scaler: per device column and row, the screen pixels it covers
// and their shares, worked out once in whole numbers.
#include "platform/display/sharp_scaler.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The device surface goes to the display server, not back to us: stores that
// pass the cache write it at about twice the speed.
void CopyRow(uint32_t* out, const uint32_t* in, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x < count && (reinterpret_cast<uintptr_t>(out + x) & 15); ++x) out[x] = in[x];
    for (; x + 4 <= count; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)));
#endif
    for (; x < count; ++x) out[x] = in[x];
}

void BlendRows(uint32_t* out, const uint32_t* a, const uint32_t* b, uint32_t wa, uint32_t wb, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x < count && (reinterpret_cast<uintptr_t>(out + x) & 15); ++x) out[x] = Blend2(a[x], b[x], wa, wb);
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightA = _mm_set1_epi16(static_cast<short>(wa)), weightB = _mm_set1_epi16(static_cast<short>(wb));
    for (; x + 4 <= count; x += 4) {
        __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), weightA),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), weightB));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), weightA),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), weightB));
        __m128i mixed = _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), mixed);
    }
#endif
    for (; x < count; ++x) out[x] = Blend2(a[x], b[x], wa, wb);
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
    m_sameColumns = width == screenWidth;
    MakeColumnPairs();
    for (ScaledRow& row : m_scaled) row.pixels.resize(static_cast<size_t>(width));
}

void SharpScaler::MakeColumnPairs() {
    if (m_scale < 1) return;
    for (const Taps& t : m_columns) {
        m_pairFirst.push_back(t.first);
        m_pairSecond.push_back(t.weight[1] ? t.first + 1 : t.first);
        for (int channel = 0; channel < 4; ++channel) m_pairWeights.push_back(t.weight[0]);
    }
    m_gatherFirst.resize(m_columns.size() + 4);
    m_gatherSecond.resize(m_columns.size() + 4);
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

void SharpScaler::ScaleRow(const uint32_t* screenRow, int fromX, int toX, uint32_t* out) {
    if (!m_pairFirst.empty()) {
        // Gather the two pixels of every column, then blend them four
        // columns at a time.
        uint32_t* a = m_gatherFirst.data();
        uint32_t* b = m_gatherSecond.data();
        const int32_t* first = m_pairFirst.data();
        const int32_t* second = m_pairSecond.data();
        for (int d = fromX; d < toX; ++d) {
            a[d] = screenRow[first[d]];
            b[d] = screenRow[second[d]];
        }
        int d = fromX;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(static_cast<short>(kFull));
        const uint16_t* weights = m_pairWeights.data();
        for (; d + 4 <= toX; d += 4) {
            __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + d));
            __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + d));
            __m128i wlo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * d));
            __m128i whi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * d + 8));
            __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), wlo),
                                       _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), _mm_sub_epi16(full, wlo)));
            __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), whi),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), _mm_sub_epi16(full, whi)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + d),
                             _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
        }
#endif
        for (; d < toX; ++d) {
            const uint32_t w = m_pairWeights[static_cast<size_t>(4 * d)];
            out[d] = Blend2(a[d], b[d], w, kFull - w);
        }
        return;
    }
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
        const uint32_t* row = screen.pixels.data() + static_cast<size_t>(screenRow) * screen.width;
        if (m_sameColumns) return row;
        ScaledRow& slot = m_scaled[screenRow % 3];
        if (slot.screenRow != screenRow) {
            ScaleRow(row, fromX, toX, slot.pixels.data());
            slot.screenRow = screenRow;
        }
        return slot.pixels.data();
    };
    for (int y = area.top; y < area.bottom; ++y) {
        const Taps& t = m_rows[static_cast<size_t>(y - m_picture.top)];
        uint32_t* out = device + static_cast<size_t>(y) * pitch + m_picture.left;
        if (t.weight[0] == kFull) {
            CopyRow(out + fromX, scaled(t.first) + fromX, toX - fromX);
        } else if (!t.weight[2]) {
            const uint32_t* a = scaled(t.first);
            const uint32_t* b = scaled(t.first + 1);
            BlendRows(out + fromX, a + fromX, b + fromX, t.weight[0], t.weight[1], toX - fromX);
        } else {
            const uint32_t* rows[3] = {scaled(t.first), scaled(t.first + 1), scaled(t.first + 2)};
            for (int x = fromX; x < toX; ++x) {
                const uint32_t p[3] = {rows[0][x], rows[1][x], rows[2][x]};
                out[x] = Blend3(p, t.weight);
            }
        }
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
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
