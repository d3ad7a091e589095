// Fontconfig finds the face, SDL_ttf renders the line, and the blended
// surface's alpha becomes the mask.
#include "platform/gdi/backends/sdl/ttf_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/gdi/backends/sdl/direction_runs.h"
#include "platform/kernel/translation.h"
#include "platform/kernel/utf8.h"

namespace platform::sdl {

namespace {

// Turns a line of UTF-8 text into an alpha mask in a face chosen by name, boldness and cell
// height. Render takes the lock and asks FontFor for an open font, which goes through two caches:
// requested family and weight to font file, then file and height to opened font. Both caches keep
// their entries, failed lookups included, until the rasterizer is destroyed. When no font can be
// had or rendering fails, the caller gets an empty mask.
struct FaceFile {
    std::string path;  // empty: fontconfig found nothing
    int index = 0;
    bool needsSyntheticBold = false;
};

// "arial bold" asks for the bold face of "arial".
std::pair<std::string, bool> SplitFaceName(const std::string& face, bool bold) {
    std::string lower = face;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Reading word by word folds repeated spaces and finds "bold" at any position: "Arial  Bold"
    // becomes {"arial", true}, and "Bold" alone becomes {"sans-serif", true}.
    std::istringstream words(lower);
    std::string family;
    for (std::string word; words >> word;) {
        if (word == "bold") {
            bold = true;
        } else {
            family += (family.empty() ? "" : " ") + word;
        }
    }
    return {family.empty() ? "sans-serif" : family, bold};
}

// HarfBuzz shapes a run by its script (ISO 15924): Arabic letters join,
// Devanagari forms its conjuncts. The script is the run's own, so a printer's
// Latin name is shaped as Latin in any language.
const char* ScriptOf(const std::vector<char32_t>& points) {
    for (char32_t c : points) {
        if (IsArabic(c)) return "Arab";
        if (IsHebrew(c)) return "Hebr";
        if (c >= 0x0900 && c <= 0x097F) return "Deva";
    }
    return "Zyyy";
}

// The program's language as fontconfig names it ("zh_TW" is "zh-tw").
std::string FontconfigLanguage(const std::string& code) {
    std::string language = code;
    for (char& c : language) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

// With a language, a generic family such as "sans" binds weakly, so the face
// found is one that covers the language's script (Noto for Devanagari, CJK ...).
FaceFile MatchFace(const std::string& family, bool bold, const std::string& language) {
    FaceFile found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty())
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(FontconfigLanguage(language).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return found;
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found.path = reinterpret_cast<char*>(file);
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // Where the machine has no bold face of the family, thicken the regular one.
    found.needsSyntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    FcPatternDestroy(match);
    return found;
}

// The first face in fontconfig's order of likeness to a sans face that has
// every letter of the line: a parent's title may be in any script, whatever
// the program's language.
FaceFile CoveringFace(const std::vector<char32_t>& points, bool bold) {
    FaceFile found;
    FcCharSet* letters = FcCharSetCreate();
    for (char32_t c : points)
        if (c > ' ') FcCharSetAddChar(letters, c);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddCharSet(pattern, FC_CHARSET, letters);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* faces = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    for (int i = 0; faces && i < faces->nfont && found.path.empty(); ++i) {
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetIsSubset(letters, has) ||
            FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        found.path = reinterpret_cast<char*>(file);
        FcPatternGetInteger(faces->fonts[i], FC_INDEX, 0, &found.index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(faces->fonts[i], FC_WEIGHT, 0, &weight);
        found.needsSyntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    if (faces) FcFontSetDestroy(faces);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(letters);
    return found;
}

// Opens the face at the largest size whose cell (ascent + descent) fits in
// cellHeight, as a font's height in the program means its cell.
TTF_Font* OpenForCell(const FaceFile& face, int cellHeight) {
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), cellHeight, face.index);
    if (!font) return nullptr;
    // Measuring changes the font: it stays at the size last asked about. The descent is negative,
    // so subtracting it adds the part below the baseline.
    auto cellAt = [font](int size) {
        TTF_SetFontSize(font, size);
        return TTF_FontAscent(font) - TTF_FontDescent(font);
    };
    // Cell height grows roughly in proportion to size, so one measurement gives a close first
    // guess: for a cell of 20 that measures 24 at size 20, 400 / 24 starts at 16. The loops then
    // correct for rounding, down first, then up.
    int size = std::max(1, cellHeight * cellHeight / std::max(1, cellAt(cellHeight)));
    while (size > 1 && cellAt(size) > cellHeight) --size;
    while (size < 4 * cellHeight && cellAt(size + 1) <= cellHeight) ++size;
    // The upward loop usually ends on a size that was too large, so the chosen one is set again.
    cellAt(size);
    if (face.needsSyntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

// Converting to ARGB8888 puts alpha in the top byte of each pixel, whatever format came in. The
// caller still owns `surface`; only the converted copy is freed here.
TextMask MaskFromSurface(SDL_Surface* surface, int baseline) {
    TextMask mask;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return mask;
    if (SDL_LockSurface(argb) == 0) {
        mask.width = argb->w;
        mask.height = argb->h;
        mask.baseline = baseline;
        mask.alpha.resize(static_cast<size_t>(argb->w) * argb->h);
        for (int y = 0; y < argb->h; ++y) {
            // The pitch is in bytes and may exceed four times the width, so rows are found from
            // it.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) mask.alpha[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return mask;
}

class TtfRasterizer final : public TextRasterizer {
public:
    ~TtfRasterizer() override {
        // Fonts must be closed before TTF_Quit; null entries stand for files that did not open.
        for (auto& [key, font] : m_fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (m_ready) TTF_Quit();
        // Frees fontconfig's configuration, so that leak checks at exit see
        // only the program's own leaks.
        if (!m_faces.empty()) FcFini();
    }

    TextMask Render(const std::string& face, int pixelHeight, bool bold, const std::string& utf8) override {
        if (pixelHeight <= 0) return {};
        std::lock_guard lock(m_mutex);
        const std::vector<char32_t> points = CodePoints(utf8);
        TTF_Font* font = FontForLine(face, bold, pixelHeight, points);
        if (!font) return {};
        const int baseline = TTF_FontAscent(font);
        if (utf8.empty()) return TextMask{0, TTF_FontHeight(font), baseline, {}};
        const std::vector<DirectionRun> runs = VisualRuns(points);
        if (runs.size() == 1) return RenderRun(font, utf8, points, runs.front().rightToLeft);
        // Each run in its own direction, side by side on one baseline.
        std::vector<TextMask> pieces;
        TextMask line{0, 0, baseline, {}};
        for (const DirectionRun& run : runs) {
            const std::vector<char32_t> letters(points.begin() + static_cast<std::ptrdiff_t>(run.begin),
                                                points.begin() + static_cast<std::ptrdiff_t>(run.end));
            pieces.push_back(RenderRun(font, Utf8Of(letters), letters, run.rightToLeft));
            line.width += pieces.back().width;
            line.height = std::max(line.height, pieces.back().height);
        }
        line.alpha.assign(static_cast<size_t>(line.width) * line.height, 0);
        int left = 0;
        for (const TextMask& piece : pieces) {
            for (int y = 0; y < piece.height; ++y)
                std::copy_n(&piece.alpha[static_cast<size_t>(y) * piece.width], piece.width,
                            &line.alpha[static_cast<size_t>(y) * line.width + left]);
            left += piece.width;
        }
        return line;
    }

    int LettersWithoutGlyph(const std::string& face, int pixelHeight, bool bold, const std::string& utf8) {
        const std::vector<char32_t> points = CodePoints(utf8);
        std::lock_guard lock(m_mutex);
        TTF_Font* font = pixelHeight > 0 ? FontForLine(face, bold, pixelHeight, points) : nullptr;
        return static_cast<int>(std::count_if(points.begin(), points.end(), [font](char32_t c) {
            return c > ' ' && !(font && TTF_GlyphIsProvided32(font, c));
        }));
    }

private:
    // Where the face asked for lacks a letter, a face for the program's language draws the line,
    // and where that lacks one too, the likest face that has them all.
    TTF_Font* FontForLine(const std::string& face, bool bold, int pixelHeight, const std::vector<char32_t>& points) {
        TTF_Font* font = FontFor(face, bold, pixelHeight, "");
        if (!font) return nullptr;
        if (!Covers(font, points)) {
            if (TTF_Font* covering = FontFor("sans", bold, pixelHeight, ProgramLanguage())) font = covering;
        }
        if (!Covers(font, points)) {
            if (TTF_Font* covering = CoveringFontFor(points, bold, pixelHeight)) font = covering;
        }
        return font;
    }

    // One run of one direction in the face chosen for its line.
    static TextMask RenderRun(TTF_Font* font, const std::string& utf8, const std::vector<char32_t>& points,
                              bool rightToLeft) {
        TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, ScriptOf(points));
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return {};
        TextMask mask = MaskFromSurface(surface, TTF_FontAscent(font));
        SDL_FreeSurface(surface);
        return mask;
    }

    static bool Covers(TTF_Font* font, const std::vector<char32_t>& points) {
        for (char32_t c : points) {
            if (c > ' ' && !TTF_GlyphIsProvided32(font, c)) return false;
        }
        return true;
    }

    // `language` empty: the face as asked for, whatever it covers.
    TTF_Font* FontFor(const std::string& face, bool bold, int pixelHeight, const std::string& language) {
        if (!m_ready) m_ready = TTF_Init() == 0;
        if (!m_ready) return nullptr;
        const auto [family, wantBold] = SplitFaceName(face, bold);
        const auto faceKey = std::tuple{family, wantBold, language};
        auto faceAt = m_faces.find(faceKey);
        if (faceAt == m_faces.end()) faceAt = m_faces.emplace(faceKey, MatchFace(family, wantBold, language)).first;
        return OpenedFont(faceAt->second, pixelHeight);
    }

    TTF_Font* OpenedFont(const FaceFile& file, int pixelHeight) {
        if (file.path.empty()) return nullptr;
        const auto key = std::tuple{file.path, file.index, file.needsSyntheticBold, pixelHeight};
        auto fontAt = m_fonts.find(key);
        // A file that would not open stays in the cache as null, so it is tried once.
        if (fontAt == m_fonts.end()) fontAt = m_fonts.emplace(key, OpenForCell(file, pixelHeight)).first;
        return fontAt->second;
    }

    TTF_Font* CoveringFontFor(const std::vector<char32_t>& points, bool bold, int pixelHeight) {
        const auto lettersKey = std::pair{std::u32string(points.begin(), points.end()), bold};
        auto faceAt = m_coveringFaces.find(lettersKey);
        if (faceAt == m_coveringFaces.end())
            faceAt = m_coveringFaces.emplace(lettersKey, CoveringFace(points, bold)).first;
        return OpenedFont(faceAt->second, pixelHeight);
    }

    std::mutex m_mutex;
    bool m_ready = false;
    // Lines whose letters no face of the program's language has: a parent's titles, a few a run.
    std::map<std::pair<std::u32string, bool>, FaceFile> m_coveringFaces;
    std::map<std::tuple<std::string, bool, std::string>, FaceFile> m_faces;
    std::map<std::tuple<std::string, int, bool, int>, TTF_Font*> m_fonts;
};

TtfRasterizer& TheRasterizer() {
    static TtfRasterizer rasterizer;
    return rasterizer;
}

}  // namespace

TextRasterizer& TtfTextRasterizer() { return TheRasterizer(); }

int LettersWithoutGlyph(const std::string& face, int pixelHeight, bool bold, const std::string& utf8) {
    return TheRasterizer().LettersWithoutGlyph(face, pixelHeight, bold, utf8);
}

}  // namespace platform::sdl
