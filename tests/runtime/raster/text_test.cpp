/*
 * Tests the measuring and drawing of text by examining the pixels it leaves. Drawn sizes a bitmap
 * from TextWidth and TextHeight and draws in one ink colour on one paper colour; Ink then finds
 * the box of the marks, and whole bitmaps are compared where two drawings must agree. No reference
 * pictures are stored, so expectations are relations, such as bold being wider than regular. The
 * last test writes sample sheets for the eye.
 */
#include "runtime/raster/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <string>

#include "runtime/raster/png.h"

namespace rt {
namespace {

constexpr Color kPaper = Rgb(250, 245, 230);
constexpr Color kInk = Rgb(10, 20, 120);
// Room for strokes that stray outside the measured box, so they land on the bitmap where a test
// can find them.
constexpr int kMargin = 6;

Font MakeFont(std::string name, double size, bool bold = false, bool italic = false, bool underline = false) {
  return Font{std::move(name), size, bold, italic, underline};
}

// The text drawn with a margin all round, on paper.
Bitmap Drawn(const Font& font, std::string_view text) {
  Bitmap bitmap(TextWidth(font, text) + 2 * kMargin, TextHeight(font) + 2 * kMargin, kPaper);
  DrawText(bitmap, kMargin, kMargin, font, text, kInk);
  return bitmap;
}

std::set<Color> Colours(const Bitmap& bitmap) { return {bitmap.Pixels().begin(), bitmap.Pixels().end()}; }

// Smallest rectangle holding every pixel that is not `background`.
Rect Ink(const Bitmap& bitmap, Color background) {
  // The limits start inside out, so the first ink pixel sets all four. If `right` is still -1
  // afterwards the bitmap is blank and the result is an empty Rect. Both ends are inclusive, so
  // ink in columns 3 to 5 has width 5 - 3 + 1 = 3.
  int left = bitmap.Width(), top = bitmap.Height(), right = -1, bottom = -1;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.GetPixel(x, y) != background) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

const Font kFonts[] = {
    MakeFont("MS Sans Serif", 8.25),
    MakeFont("MS Sans Serif", 9.75, true),
    MakeFont("Arial", 12, false, true),
    MakeFont("Times New Roman", 8.25),
    MakeFont("Times New Roman", 12, true, true),
    MakeFont("Times New Roman", 15, false, false, true),
};

TEST(TextTest, FontPixelSizeFollowsPointsAt96Dpi) {
  // Pixels are points * 96 / 72, so 8.25 gives 11. Tiny, zero and negative sizes come out as 1,
  // leaving a font that can still be drawn.
  const std::pair<double, int> cases[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {15, 20},
                                          {0.5, 1},   {0, 1},     {-3, 1}};
  for (auto [points, pixels] : cases) EXPECT_EQ(FontPixelSize(MakeFont("Arial", points)), pixels) << points;
}

TEST(TextTest, TextIsTwoColouredAndErasesItself) {
  const std::string text = "Quick brown fox, gjpqy: 0123!";
  for (const Font& font : kFonts) {
    SCOPED_TRACE(font.name + " " + std::to_string(font.size));
    Bitmap bitmap = Drawn(font, text);
    // No blended shades at the edges of letters: erasing by drawing again in the paper colour
    // works only if a pixel is either fully ink or untouched.
    EXPECT_EQ(Colours(bitmap), (std::set<Color>{kPaper, kInk}));
    DrawText(bitmap, kMargin, kMargin, font, text, kPaper);
    EXPECT_EQ(bitmap, Bitmap(bitmap.Width(), bitmap.Height(), kPaper));
  }
}

TEST(TextTest, GlyphsStayInsideTheLineCell) {
  for (const Font& font : kFonts) {
    SCOPED_TRACE(font.name + " " + std::to_string(font.size));
    // Accented capitals may rise a pixel above the cell, as the font's metrics have it.
    const Bitmap bitmap = Drawn(font, "Hbdfgjpqy()[]{}$@Q");
    const Rect ink = Ink(bitmap, kPaper);
    EXPECT_GE(ink.top, kMargin);
    // Bottom() is the first row below the ink, so ink that fills the cell to its last row still
    // passes.
    EXPECT_LE(ink.Bottom(), kMargin + TextHeight(font));
    // Descenders reach below the baseline that capitals stand on.
    const Rect capital = Ink(Drawn(font, "H"), kPaper);
    const Rect descender = Ink(Drawn(font, "g"), kPaper);
    EXPECT_GT(descender.Bottom(), capital.Bottom());
  }
}

TEST(TextTest, WidthsFollowWeightAndBlanks) {
  const Font regular = MakeFont("MS Sans Serif", 8.25);
  const Font bold = MakeFont("MS Sans Serif", 8.25, true);
  EXPECT_GT(TextWidth(bold, "Hello world"), TextWidth(regular, "Hello world"));
  // The advance could grow while the letters stayed the same, so the marks themselves are measured
  // as well.
  EXPECT_GT(Ink(Drawn(bold, "Hello world"), kPaper).width, Ink(Drawn(regular, "Hello world"), kPaper).width);

  EXPECT_EQ(TextWidth(regular, ""), 0);
  // Trailing blanks count towards the width, although they leave no ink.
  EXPECT_GT(TextWidth(regular, "ab "), TextWidth(regular, "ab"));
  EXPECT_EQ(TextWidth(regular, "ab  ") - TextWidth(regular, "ab "), TextWidth(regular, " "));
  // Tab, carriage return and line feed take no room.
  EXPECT_EQ(TextWidth(regular, "a\tb\r\n"), TextWidth(regular, "ab"));
  // The literal is split because a hex escape takes in as many hex digits as follow, and the b
  // would become part of \x1F.
  EXPECT_EQ(Drawn(regular,
                  "a\x01\x1F"
                  "b"),
            Drawn(regular, "ab"));
}

TEST(TextTest, FontNamesChooseTheFamily) {
  const std::string text = "Hamburgefonstiv";
  const Bitmap sans = Drawn(MakeFont("MS Sans Serif", 12), text);
  const Bitmap serif = Drawn(MakeFont("Times New Roman", 12), text);
  // If both families drew alike, the comparisons below would prove nothing, so the test stops
  // here.
  ASSERT_NE(sans, serif);
  // Upper and lower case do not matter, and a name that is empty or not known as a serif face gets
  // the sans family.
  const std::pair<const char*, bool> cases[] = {
      {"Arial", false},           {"ms sans serif", false}, {"Tahoma", false}, {"", false},
      {"Liberation Serif", true}, {"TIMES", true},          {"serif", true},   {"Times New Roman", true},
  };
  for (auto [name, isSerif] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Drawn(MakeFont(name, 12), text), isSerif ? serif : sans);
  }
}

TEST(TextTest, UnderlineRunsBelowTheBaselineAcrossTheWholeAdvance) {
  for (const Font& plainFont : kFonts) {
    SCOPED_TRACE(plainFont.name + " " + std::to_string(plainFont.size));
    Font underlined = plainFont;
    // Both flags are set outright because kFonts already holds an underlined font.
    underlined.underline = true;
    Font plain = plainFont;
    plain.underline = false;
    const std::string text = "  HxzH  ";  // flat on the baseline; blanks at both ends
    const Bitmap without = Drawn(plain, text);
    const Bitmap with = Drawn(underlined, text);
    const int baseline = Ink(without, kPaper).Bottom();  // first row under the letters

    const int width = TextWidth(plain, text);
    int underlineRows = 0;
    for (int y = 0; y < with.Height(); ++y)
      for (int x = 0; x < with.Width(); ++x) {
        // Apart from the underline the two drawings must agree, so a pixel that differs belongs to
        // the underline.
        if (with.GetPixel(x, y) == without.GetPixel(x, y)) continue;
        EXPECT_GE(y, baseline) << x << "," << y;
        EXPECT_LT(y, kMargin + TextHeight(plain)) << x << "," << y;
        // The text starts with blanks, so nothing but the underline can mark this column, and it
        // meets each underline row once. The whole row is then checked: ink from the margin up to
        // the full advance, paper on both sides.
        if (x == kMargin) {
          ++underlineRows;
          for (int i = 0; i < with.Width(); ++i)
            EXPECT_EQ(with.GetPixel(i, y), i >= kMargin && i < kMargin + width ? kInk : kPaper)
                << i << "," << y;
        }
      }
    EXPECT_GE(underlineRows, 1);
  }
}

TEST(TextTest, ClippedTextMatchesTheUnclippedDrawing) {
  const Font font = MakeFont("Times New Roman", 12, true, true, true);
  const std::string text = "Clip gjpqy";
  const Bitmap whole = Drawn(font, text);
  // Origins at the ends of the int range, where adding a glyph offset or a width in plain int
  // would overflow.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const std::pair<int, int> origins[] = {{-15, 2},   {3, -7},   {20, 1},       {2, 6},       {-30, -9},
                                         {-5000, 0}, {0, 5000}, {kMax - 3, 0}, {kMin, kMin}, {0, kMax}};
  for (auto [x, y] : origins) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    Bitmap small(40, 12, kPaper);
    DrawText(small, x, y, font, text, kInk);
    for (int py = 0; py < small.Height(); ++py)
      for (int px = 0; px < small.Width(); ++px) {
        // Finds the pixel of the full drawing that belongs here: with x = -15, column 0 maps to 0
        // + 15 + 6 = 21. The sum is made in long long because px - kMin does not fit an int. For
        // kMin it is 2147483654, which the cast wraps to -2147483642, still outside `whole`.
        // Pixels outside read kInvalidColor and so count as paper.
        const Color expected = whole.GetPixel(static_cast<int>(px - static_cast<long long>(x) + kMargin),
                                              static_cast<int>(py - static_cast<long long>(y) + kMargin));
        ASSERT_EQ(small.GetPixel(px, py), expected == kInk ? kInk : kPaper) << px << "," << py;
      }
  }
}

TEST(TextTest, Utf8DecodingFallsBackToLatin1) {
  const Font font = MakeFont("Arial", 12);
  EXPECT_EQ(Drawn(font, "\xE9t\xE9"), Drawn(font, "\xC3\xA9t\xC3\xA9"));  // lone bytes are Latin-1
  EXPECT_NE(Drawn(font, "\xC3\xA9"), Drawn(font, "\xC3\x83\xC2\xA9"));    // a real pair is one letter
  // Cut-off, overlong and surrogate sequences fall apart into their bytes.
  EXPECT_EQ(TextWidth(font, "ab\xE2\x82"), TextWidth(font, "ab\xC3\xA2"));
  // An overlong form of the slash, which has to be read as two Latin-1 letters and not as a slash.
  EXPECT_EQ(TextWidth(font, "\xC0\xAF"), TextWidth(font, "\xC3\x80\xC2\xAF"));
  // The last byte, 0x80, is a control character in Latin-1 and takes no room, so the expected text
  // leaves it out.
  EXPECT_EQ(TextWidth(font, "\xED\xA0\x80"), TextWidth(font, "\xC3\xAD\xC2\xA0"));
  // This would be U+110000, one past the end of Unicode. The exclamation mark shows that reading
  // goes on properly after the bad bytes.
  EXPECT_EQ(TextWidth(font, "\xF4\x90\x80\x80!"), TextWidth(font, "\xC3\xB4!"));
  EXPECT_NE(Drawn(font, "\xE2\x82\xAC"), Drawn(font, "\xC3\xA2\xC2\xAC"));  // the euro sign

  // A character the font lacks takes room but leaves no mark.
  const std::string missing = "\xE4\xB8\x80";
  EXPECT_GT(TextWidth(font, missing), 0);
  EXPECT_EQ(Colours(Drawn(font, missing)), std::set<Color>{kPaper});
}

// Not a check: a sheet of samples to look at, written to the test output folder.
TEST(TextTest, WritesASampleSheet) {
  const char* families[] = {"MS Sans Serif", "Times New Roman"};
  const double sizes[] = {8.25, 9.75, 12, 15};
  const struct {
    const char* label;
    bool bold, italic, underline;
  } styles[] = {{"Regular", false, false, false},
                {"Bold", true, false, false},
                {"Italic", false, true, false},
                {"Bold Italic", true, true, false},
                {"Underline", false, false, true}};
  constexpr int kWidth = 900;
  // Adds up the same cell + 2 steps that y takes below, with 2 rows to spare at top and bottom;
  // the two sums have to change together.
  int height = 4;
  for (double size : sizes)
    for (const char* family : families) height += TextHeight(MakeFont(family, size)) + 2;

  Bitmap sheet(kWidth, height, Rgb(255, 255, 255));
  int y = 2;
  int line = 0;
  for (double size : sizes)
    for (const char* family : families) {
      const int cell = TextHeight(MakeFont(family, size));
      // Alternating bands make the line cell visible, so letters that leave it can be spotted.
      sheet.FillRect({0, y, kWidth, cell}, line++ % 2 ? Rgb(225, 235, 250) : Rgb(250, 240, 215));
      int x = 4;
      for (const auto& style : styles) {
        const Font font = MakeFont(family, size, style.bold, style.italic, style.underline);
        const std::string text = std::string(style.label) + " Hgjpq\xC3\x81\xC3\xA9 ";
        DrawText(sheet, x, y, font, text, Rgb(0, 0, 0));
        // Advances by the measured width, so a wrong TextWidth shows as uneven gaps or overlapping
        // samples.
        x += TextWidth(font, text) + 6;
      }
      y += cell + 2;
    }
  std::filesystem::create_directories(KAVLOR_TEST_OUTPUT_DIR);
  // White, two band colours and black make four colours, well within a palette.
  SavePng(sheet, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/text_samples.png", PngKind::Palette);

  // Each sheet pixel becomes a 3x3 block through the integer division, which keeps the edges
  // sharp.
  Bitmap zoomed(sheet.Width() * 3, sheet.Height() * 3);
  for (int py = 0; py < zoomed.Height(); ++py)
    for (int px = 0; px < zoomed.Width(); ++px) zoomed.SetPixel(px, py, sheet.GetPixel(px / 3, py / 3));
  SavePng(zoomed, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/text_samples_x3.png", PngKind::Palette);
}

}  // namespace
}  // namespace rt
