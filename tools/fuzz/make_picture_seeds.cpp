// The picture fuzz target's seeds: small pictures of each kind the import takes, and small forms of the
// hostile ones it must survive (an SVG that draws for ever, one of an absurd size, a compressed SVG that
// unpacks to far more than it holds).
#include <zlib.h>

#include <string>

#include "platform/image/image.h"
#include "tools/fuzz/seed_folder.h"

namespace {

std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

const std::string kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='90'>";

std::vector<uint8_t> Gzipped(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::vector<uint8_t> RingsPng() {
    constexpr int kSize = 64;
    std::vector<uint8_t> greys(kSize * kSize, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - 32, dy = y - 32, d = dx * dx + dy * dy;
            if ((d > 700 && d < 800) || (d > 100 && d < 150)) greys[y * kSize + x] = 0;
        }
    platform::PngColour ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    return platform::EncodeIndexedPng(kSize, kSize, greys.data(), ramp);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string rings = kSvg +
                              "<circle cx='40' cy='45' r='30' fill='none' stroke='black' stroke-width='2'/>"
                              "<circle cx='85' cy='45' r='25' fill='none' stroke='black' stroke-width='2'/></svg>";
    return WriteSeedFolder(
        argc, argv,
        {
            {"rings.svg", Text(rings)},
            {"rings.png", RingsPng()},
            {"rings.svgz", Gzipped(rings)},
            {"turbulence.svg", Text(kSvg + "<filter id='f'><feTurbulence baseFrequency='0.9' numOctaves='1000000'/>"
                                           "</filter><rect width='120' height='90' filter='url(#f)'/></svg>")},
            {"blur.svg", Text(kSvg + "<filter id='b'><feGaussianBlur stdDeviation='100000'/></filter>"
                                     "<rect width='60' height='40' filter='url(#b)'/>"
                                     "<rect x='30' y='20' width='60' height='40' filter='url(#b)'/></svg>")},
            {"tiny.svg", Text("<svg xmlns='http://www.w3.org/2000/svg' width='1e-300' height='10'>"
                              "<rect width='5' height='5'/></svg>")},
            {"vast.svg", Text("<svg xmlns='http://www.w3.org/2000/svg' width='1e300' height='1e300'>"
                              "<rect width='5' height='5'/></svg>")},
            {"spaces.svgz", Gzipped(kSvg + std::string(8 << 20, ' ') + "</svg>")},
            {"groups.svgz", Gzipped(kSvg + [] {
                                 std::string groups;
                                 for (int i = 0; i < 200000; ++i) groups += "<g/>";
                                 return groups;
                             }() + "</svg>")},
        });
}
