// The drawing language, its script's fonts and the notes of the words set.
#include "resources/generator/art_language.h"

#include "resources/generator/art_kit.h"

namespace art {

namespace {

struct DrawingState {
    std::string code = "en";
    const platform::MessageCatalogue* catalogue = nullptr;
    std::vector<WordsNote> notes;
};

DrawingState& State() {
    static DrawingState state;
    return state;
}

struct ScriptFaces {
    const char* language;
    const char* families;
};

// Noto covers what Comfortaa and DejaVu lack; a Han character is drawn the
// way readers of each language expect, so the CJK face is chosen by language.
constexpr ScriptFaces kScriptFaces[] = {
    {"ar", "Noto Sans Arabic UI, Noto Sans Arabic"},
    {"he", "Noto Sans Hebrew"},
    {"hi", "Noto Sans Devanagari UI, Noto Sans Devanagari"},
    {"ja", "Noto Sans CJK JP"},
    {"ko", "Noto Sans CJK KR"},
    {"zh_CN", "Noto Sans CJK SC"},
    {"zh_TW", "Noto Sans CJK TC"},
};

}  // namespace

void DrawInLanguage(const std::string& code, const platform::MessageCatalogue* catalogue) {
    State().code = code;
    State().catalogue = catalogue;
}

const std::string& DrawingLanguage() { return State().code; }

const char* Words(const char* english) {
    const platform::MessageCatalogue* catalogue = State().catalogue;
    const char* found = catalogue ? catalogue->Find(english) : nullptr;
    return found ? found : english;
}

const char* ScriptFamilies() {
    for (const ScriptFaces& faces : kScriptFaces) {
        if (State().code == faces.language) return faces.families;
    }
    return "Noto Sans";
}

bool RightToLeft() { return State().code == "ar" || State().code == "he"; }

void NoteWords(const std::string& place, const std::string& text, bool fits, int missingGlyphs) {
    State().notes.push_back({State().code, place, text, fits, missingGlyphs});
}

void NoteWords(cairo_t* cr, const std::string& place, const std::string& text, const std::string& font, double width,
               double room) {
    // Half a pixel: the edge of antialiased ink.
    NoteWords(place, text, width <= room + 0.5, MissingGlyphs(cr, text, font));
}

const std::vector<WordsNote>& NotedWords() { return State().notes; }

}  // namespace art
