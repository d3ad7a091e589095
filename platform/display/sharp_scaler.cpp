// The sharp scaler: per device column and row, the screen pixels it covers
// and their shares, worked out once in whole numbers.
#include "platform/display/sharp_scaler.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TW_X86 1
#endif

namespace platform {

namespace {

// Shares out of 128: a blend of two pixels by byte-sized weights stays
// within 16 bits a channel, which the vector blends rely on.
constexpr int kShift = 7;
constexpr uint32_t kFull = 1u << kShift;
// Device pixels from which a draw streams its stores past the caches: about
// a quarter of a 1920 x 1080 monitor, more than the caches would keep.
constexpr int64_t kStreamingArea = 512 * 1024;

// Two channels at a time: red and blue, then green.
inline uint32_t Weighted(uint32_t p, uint32_t w, uint32_t& green) {
    green += (p & 0x00FF00u) * w;
    return (p & 0xFF00FFu) * w;
}

inline uint32_t Blend2(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb) {
    uint32_t g = 0;
    uint32_t rb = Weighted(a, wa, g) + Weighted(b, wb, g);
    return ((rb >> kShift) & 0xFF00FFu) | ((g >> kShift) & 0x00FF00u);
}

inline uint32_t Blend3(const uint32_t* p, const uint16_t* w) {
    uint32_t g = 0;
    uint32_t rb = Weighted(p[0], w[0], g) + Weighted(p[1], w[1], g) + Weighted(p[2], w[2], g);
    return ((rb >> kShift) & 0xFF00FFu) | ((g >> kShift) & 0x00FF00u);
}

// The device surface goes to the display server, not back to us: stores that
// pass the cache write it at about twice the speed. (At 1:1 the rows are
// copied by memcpy, whose string moves write whole lines without reading
// them first and leave them cached for the display server, quicker still.)
void CopyRow(uint32_t* out, const uint32_t* in, int count, bool stream) {
    int x = 0;
#if defined(__SSE2__)
    for (; x < count && (reinterpret_cast<uintptr_t>(out + x) & 15); ++x) out[x] = in[x];
    for (; x + 4 <= count; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        if (stream) _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), pixels);
        else _mm_store_si128(reinterpret_cast<__m128i*>(out + x), pixels);
    }
#endif
    for (; x < count; ++x) out[x] = in[x];
}

void BlendRows(uint32_t* out, const uint32_t* a, const uint32_t* b, uint32_t wa, uint32_t wb, int count, bool stream) {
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
        __m128i mixed = _mm_packus_epi16(_mm_srli_epi16(lo, kShift), _mm_srli_epi16(hi, kShift));
        if (stream) _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), mixed);
        else _mm_store_si128(reinterpret_cast<__m128i*>(out + x), mixed);
    }
#endif
    for (; x < count; ++x) out[x] = Blend2(a[x], b[x], wa, wb);
}

// One group of eight columns, one column at a time.
template <typename Group>
void ScaleGroup(const uint32_t* pixels, const Group& group, uint32_t* out) {
    for (int k = 0; k < 8; ++k) {
        const uint32_t w = group.firstWeight[k];
        out[k] = Blend2(pixels[group.first[k]], pixels[group.second[k]], w, kFull - w);
    }
}

#if defined(TW_X86)
// AVX2 where the processor has it; the build itself targets every x86-64.
// Each channel of two pixels, interleaved, times their two weights, summed.
__attribute__((target("avx2"))) inline __m256i Mix(__m256i a, __m256i b, __m256i weightsLo, __m256i weightsHi) {
    const __m256i lo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, b), weightsLo);
    const __m256i hi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, b), weightsHi);
    return _mm256_packus_epi16(_mm256_srli_epi16(lo, kShift), _mm256_srli_epi16(hi, kShift));
}

__attribute__((target("avx2"))) void BlendRowsAvx2(uint32_t* out, const uint32_t* a, const uint32_t* b, uint32_t wa,
                                                   uint32_t wb, int count, bool stream) {
    int x = 0;
    for (; x < count && (reinterpret_cast<uintptr_t>(out + x) & 31); ++x) out[x] = Blend2(a[x], b[x], wa, wb);
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(wa | wb << 8));
    for (; x + 8 <= count; x += 8) {
        const __m256i mixed = Mix(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x)),
                                  _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x)), weights, weights);
        if (stream) _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x), mixed);
        else _mm256_store_si256(reinterpret_cast<__m256i*>(out + x), mixed);
    }
    for (; x < count; ++x) out[x] = Blend2(a[x], b[x], wa, wb);
}

// Eight columns at a time: both pixels of each picked out of the eight
// loaded, then blended by the columns' weights. The same columns of the next
// screen row are fetched meanwhile: it is wanted a few device rows later,
// when the stores streaming out leave the prefetcher no room.
template <typename Group>
__attribute__((target("avx2"))) void ScaleGroupsAvx2(const uint32_t* screenRow, int screenWidth, const Group* group,
                                                     const Group* end, uint32_t* out) {
    const __m256i spreadLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                                              8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
    const __m256i spreadHi = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7,  //
                                              12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
    for (; group != end; ++group, out += 8) {
        const uint32_t* p = screenRow + group->base;
        _mm_prefetch(reinterpret_cast<const char*>(p + screenWidth + 8), _MM_HINT_T0);
        if (!group->fits) {
            ScaleGroup(p, *group, out);
            continue;
        }
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i first = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(group->first)));
        const __m256i second = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(group->second)));
        // Each column's weight pair once per channel, in the order the blend
        // unpacks the columns: 0, 1, 4, 5, then 2, 3, 6, 7.
        const __m256i pairs = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(group->weights)));
        const __m256i weightsLo = _mm256_shuffle_epi8(pairs, spreadLo), weightsHi = _mm256_shuffle_epi8(pairs, spreadHi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                            Mix(_mm256_permutevar8x32_epi32(pixels, first), _mm256_permutevar8x32_epi32(pixels, second),
                                weightsLo, weightsHi));
    }
}
#endif

}  // namespace

SharpScaler::SharpScaler(int screenWidth, int screenHeight, int deviceWidth, int deviceHeight,
                         [[maybe_unused]] bool allowAvx2)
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
#if defined(TW_X86)
    m_avx2 = allowAvx2 && __builtin_cpu_supports("avx2");
#endif
    MakeColumnGroups();
    // Whole groups are scaled, so the rows have room for the last one.
    for (ScaledRow& row : m_scaled) row.pixels.resize(static_cast<size_t>(width + 7) / 8 * 8);
}

void SharpScaler::MakeColumnGroups() {
    if (std::any_of(m_columns.begin(), m_columns.end(), [](const Taps& t) { return t.weight[2] != 0; })) return;
    const int width = static_cast<int>(m_columns.size());
    m_groups.resize(static_cast<size_t>(width + 7) / 8);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        ColumnGroup& group = m_groups[g];
        const int start = static_cast<int>(g) * 8;
        group.base = std::max(0, std::min(m_columns[static_cast<size_t>(start)].first, m_screenWidth - 8));
        group.fits = group.base + 8 <= m_screenWidth;
        for (int k = 0; k < 8; ++k) {
            // Past the picture's right edge: copies of its last column.
            const Taps& t = m_columns[static_cast<size_t>(std::min(start + k, width - 1))];
            const int second = t.weight[1] ? t.first + 1 : t.first;
            group.fits = group.fits && second - group.base < 8;
            group.first[k] = static_cast<uint8_t>(std::min(t.first - group.base, 255));
            group.second[k] = static_cast<uint8_t>(std::min(second - group.base, 255));
            group.firstWeight[k] = static_cast<uint8_t>(t.weight[0]);
            // A copy is half and half of the same pixel: 128 is no signed byte.
            const uint32_t weight = t.weight[0] == kFull ? kFull / 2 : t.weight[0];
            group.weights[k] = static_cast<uint16_t>(weight | (kFull - weight) << 8);
        }
    }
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
        // A sliver that rounds to nothing is not taken at all.
        while (t.weight[0] == 0 && last > 0) {
            ++t.first;
            t.weight[0] = t.weight[1];
            t.weight[1] = t.weight[2];
            t.weight[2] = 0;
            --last;
        }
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

void SharpScaler::ScaleRow(const uint32_t* screenRow, int fromGroup, int toGroup, uint32_t* out) const {
    if (!m_groups.empty()) {
        const ColumnGroup* group = m_groups.data() + fromGroup;
#if defined(TW_X86)
        if (m_avx2) return ScaleGroupsAvx2(screenRow, m_screenWidth, group, m_groups.data() + toGroup, out + 8 * fromGroup);
#endif
        for (int g = fromGroup; g < toGroup; ++g, ++group) ScaleGroup(screenRow + group->base, *group, out + 8 * g);
        return;
    }
    const int toX = std::min(8 * toGroup, static_cast<int>(m_columns.size()));
    for (int d = 8 * fromGroup; d < toX; ++d) {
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
    // A large area streams past the caches; a small one, a wave's front,
    // stays in them for the display server, which reads it straight after.
    const bool stream = int64_t{area.right - area.left} * (area.bottom - area.top) >= kStreamingArea;
    for (ScaledRow& row : m_scaled) row.screenRow = -1;
    // Rows only ever move down, so three slots by row number never collide.
    auto scaled = [&](int screenRow) -> const uint32_t* {
        const uint32_t* row = screen.pixels.data() + static_cast<size_t>(screenRow) * screen.width;
        if (m_sameColumns) return row;
        ScaledRow& slot = m_scaled[screenRow % 3];
        if (slot.screenRow != screenRow) {
            ScaleRow(row, fromX / 8, (toX + 7) / 8, slot.pixels.data());
            slot.screenRow = screenRow;
        }
        return slot.pixels.data();
    };
    for (int y = area.top; y < area.bottom; ++y) {
        const Taps& t = m_rows[static_cast<size_t>(y - m_picture.top)];
        uint32_t* out = device + static_cast<size_t>(y) * pitch + m_picture.left;
        if (t.weight[0] == kFull) {
            if (m_sameColumns) std::memcpy(out + fromX, scaled(t.first) + fromX, static_cast<size_t>(toX - fromX) * 4);
            else CopyRow(out + fromX, scaled(t.first) + fromX, toX - fromX, stream);
        } else if (!t.weight[2]) {
            const uint32_t* a = scaled(t.first);
            const uint32_t* b = scaled(t.first + 1);
#if defined(TW_X86)
            if (m_avx2) {
                BlendRowsAvx2(out + fromX, a + fromX, b + fromX, t.weight[0], t.weight[1], toX - fromX, stream);
                continue;
            }
#endif
            BlendRows(out + fromX, a + fromX, b + fromX, t.weight[0], t.weight[1], toX - fromX, stream);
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
