// Which rasterizer turns text into masks: the one a backend installed, or
// one that has no fonts at all.
#include "platform/gdi/text_rasterizer.h"

#include <atomic>

namespace platform {

namespace {

class NoFontRasterizer final : public TextRasterizer {
public:
    TextMask Render(const std::string&, int, bool, const std::string&) override { return {}; }
};

NoFontRasterizer g_noFonts;
std::atomic<TextRasterizer*> g_installed{nullptr};

}  // namespace

TextRasterizer& CurrentTextRasterizer() {
    TextRasterizer* installed = g_installed.load();
    return installed ? *installed : g_noFonts;
}

void InstallTextRasterizer(TextRasterizer* rasterizer) { g_installed.store(rasterizer); }

}  // namespace platform
