// The language the generator sets the words of the pictures in, the fonts
// that cover its script, and a note of every word set, for the check that
// each one fits its place and has all its glyphs.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/kernel/translation.h"

namespace art {

// From now on Words() answers from `catalogue`; null and "en" for English.
void DrawInLanguage(const std::string& code, const platform::MessageCatalogue* catalogue);
const std::string& DrawingLanguage();
// `english` in the drawing language (English where the catalogue lacks it).
const char* Words(const char* english);
// The families to try after the program's own rounded face, for the
// drawing language's script; CJK faces differ by language, so each has its own.
const char* ScriptFamilies();
// True for a language written right to left.
bool RightToLeft();

struct WordsNote {
    std::string language;
    std::string place;   // which picture and where in it
    std::string text;
    bool fits = true;    // fits its room at or above its smallest size
    int missingGlyphs = 0;
};
void NoteWords(const std::string& place, const std::string& text, bool fits, int missingGlyphs);
// Notes words set in `font` that took `width` of the `room` they had.
void NoteWords(cairo_t* cr, const std::string& place, const std::string& text, const std::string& font, double width,
               double room);
const std::vector<WordsNote>& NotedWords();

}  // namespace art
