// Drawing the print dialog: its face, and each of its owner-drawn controls
// in its own client rectangle.
#pragma once

#include <string>

#include "platform/printing/print_dialog_layout.h"
#include "platform/win/types.h"

namespace platform::printing {

// The background, the caption band with "Print", the headings and the frame.
void DrawDialogFace(HDC dc, const PrintDialogLayout& layout);
// A printer: a round mark, ticked when it is the chosen one, and its label.
void DrawPrinterRow(HDC dc, const RECT& r, const std::string& label, bool chosen, bool pressed);
// An orientation: the mark, a small sheet held that way, and its name.
void DrawOrientation(HDC dc, const RECT& r, const std::string& text, bool landscape, bool chosen, bool pressed);
// An arrow that moves the printer list; grey when there is nothing that way.
void DrawScrollButton(HDC dc, const RECT& r, bool up, bool usable, bool pressed);
// Print (primary) or Cancel.
void DrawActionButton(HDC dc, const RECT& r, const std::string& text, bool primary, bool pressed);

// The text as drawn in at most maxWidth pixels: whole, or cut at a
// character and ended with an ellipsis.
std::string FitText(const std::string& utf8, int pixelHeight, bool bold, int maxWidth);

}  // namespace platform::printing
