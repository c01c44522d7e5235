#pragma once
// Text drawn with the fonts the program carries, without anti-aliasing, so a
// text drawn again in the colour underneath erases itself exactly.

#include <string>
#include <string_view>

#include "runtime/raster/bitmap.h"

namespace rt {

// A font as the forms name it. "Times New Roman" (and any name containing
// "Times" or "Serif") is drawn with the serif family; every other name, such
// as "MS Sans Serif" or "Arial", with the sans-serif family.
struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points; at 96 dots per inch a point is 4/3 pixel
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

int FontPixelSize(const Font& font);  // the em height in pixels: size x 96 / 72, rounded

// Texts are UTF-8 and drawn on one line; control characters are skipped.
int TextWidth(const Font& font, std::string_view text);  // advance width, blanks included
int TextHeight(const Font& font);                        // height of one line

// Draws `text` with the top-left corner of its line cell at (x, y): only the
// glyph pixels (and the underline) change, clipped to the bitmap.
void DrawText(Bitmap& bitmap, int x, int y, const Font& font, std::string_view text, Color color);
// The smallest rectangle holding every pixel DrawText would set there, unclipped
// (coordinates kept within ±2^29); empty when nothing would be drawn.
Rect TextBounds(int x, int y, const Font& font, std::string_view text);

}  // namespace rt
