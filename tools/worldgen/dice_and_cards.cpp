// The dice faces and the cards, large and small. Their corners show the sea
// blue of the boxes they are copied into.

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/card_art.h"
#include "tools/worldgen/pictures.h"

namespace worldgen {

namespace {

// Faces of 33 pixels at steps of 34 leave one pixel of background between neighbours, both across
// and between the two rows.
constexpr int kFace = 33, kFaceStep = 34, kDefenderRow = 34;
// These must fit the 241 x 231 sheet: the fifth card ends at 4 * 46 + 42 = 226, and the lower row
// at 157 + 62 = 219.
constexpr int kCardWidth = 42, kCardHeight = 62, kCardStep = 46, kCardRow = 78, kPickedRow = 157;
constexpr int kSmallWidth = 22, kSmallHeight = 31, kSmallStep = 23;
constexpr rt::Color kPale = rt::Rgb(196, 196, 196);
constexpr rt::Color kBackColor = rt::Rgb(140, 20, 28);

// Whether (x, y) of a w x h block lies inside its rounded corners.
bool InRounded(int x, int y, int w, int h, double radius) {
  // Clamping finds the nearest point of the inner rectangle spanned by the corner centres. With
  // radius 4, pixel (0, 0) is 4.95 away from (4, 4) and falls outside, while (1, 1) is 3.54 away
  // and stays in. Both sides must be at least twice the radius for the clamp to have a valid
  // range.
  const double cx = std::clamp(x + 0.5, radius, w - radius), cy = std::clamp(y + 0.5, radius, h - radius);
  return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius;
}

// A rounded block with a one-pixel frame; `fill` for the inside.
void RoundedBlock(rt::Bitmap& b, int left, int top, int w, int h, double radius, rt::Color frame,
                  rt::Color fill) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Skipped corner pixels keep whatever the bitmap held, which is how the sea colour shows
      // there.
      if (!InRounded(x, y, w, h, radius)) continue;
      // Neighbours beyond the block, such as x = -1, fail the test too, so the straight sides get
      // their frame from the same rule as the corners.
      const bool edge = !InRounded(x - 1, y, w, h, radius) || !InRounded(x + 1, y, w, h, radius) ||
                        !InRounded(x, y - 1, w, h, radius) || !InRounded(x, y + 1, w, h, radius);
      b.SetPixel(left + x, top + y, edge ? frame : fill);
    }
}

// Moves each channel the given part of the way to 255: with 0.55, 200 becomes 230 and 32 becomes
// 155.
rt::Color Tint(rt::Color c, double toWhite) {
  const auto mix = [&](int v) { return static_cast<int>(std::lround(v + (255 - v) * toWhite)); };
  return rt::Rgb(mix(rt::RedOf(c)), mix(rt::GreenOf(c)), mix(rt::BlueOf(c)));
}

// The rims are found by reading back the black frame, so the face must not be black and the pips
// have to come last; drawn earlier, they would get rims of their own.
void DrawDie(rt::Bitmap& b, int left, int top, int pips, rt::Color face, rt::Color light, rt::Color shade) {
  RoundedBlock(b, left, top, kFace, kFace, 6, kBlack, face);
  // A lit upper-left rim and a shaded lower-right rim give the die some body.
  for (int i = 0; i < kFace; ++i)
    for (int j = 0; j < kFace; ++j) {
      if (b.GetPixel(left + i, top + j) != face) continue;
      const bool nearFrameTL =
          b.GetPixel(left + i - 1, top + j) == kBlack || b.GetPixel(left + i, top + j - 1) == kBlack;
      const bool nearFrameBR =
          b.GetPixel(left + i + 1, top + j) == kBlack || b.GetPixel(left + i, top + j + 1) == kBlack;
      // Shade is tested first and wins where a pixel touches the frame on both sides. The half
      // test keeps it off the upper-left quarter.
      if (nearFrameBR && (i > kFace / 2 || j > kFace / 2))
        b.SetPixel(left + i, top + j, shade);
      else if (nearFrameTL)
        b.SetPixel(left + i, top + j, light);
    }
  // Indexed by the number of pips, with an empty row for 0, so pips must lie between 0 and 6.
  static constexpr int kSpots[7][6][2] = {
      {},
      {{16, 16}},
      {{8, 8}, {24, 24}},
      {{8, 8}, {16, 16}, {24, 24}},
      {{8, 8}, {24, 8}, {8, 24}, {24, 24}},
      {{8, 8}, {24, 8}, {16, 16}, {8, 24}, {24, 24}},
      {{8, 8}, {24, 8}, {8, 16}, {24, 16}, {8, 24}, {24, 24}},
  };
  for (int p = 0; p < pips; ++p) {
    const int cx = kSpots[pips][p][0], cy = kSpots[pips][p][1];
    // The limit of 10 admits (3, 1) but not (3, 2), which makes a round spot seven pixels wide.
    for (int y = -4; y <= 4; ++y)
      for (int x = -4; x <= 4; ++x)
        if (x * x + y * y <= 10) b.SetPixel(left + cx + x, top + cy + y, kBlack);
  }
}

void DrawCardBack(rt::Bitmap& b, int left, int top, int w, int h) {
  RoundedBlock(b, left, top, w, h, w > 30 ? 4 : 2.5, kBlack, kWhite);
  // A width above 30 selects the measures of the large card, here and for the emblem size below.
  const int inset = w > 30 ? 3 : 2;
  for (int y = inset; y < h - inset; ++y)
    for (int x = inset; x < w - inset; ++x) {
      // A lattice of fine diagonals over deep red.
      const bool lattice = (x + y) % 6 == 0 || (x - y + 600) % 6 == 0;
      // Adding 600, a multiple of 6, keeps the difference positive without shifting the pattern.
      b.SetPixel(left + x, top + y, lattice ? rt::Rgb(200, 64, 64) : kBackColor);
    }
  Sketch emblem;
  emblem.Circle({0.5, 0.5}, 0.46, kWhite);
  emblem.Circle({0.5, 0.5}, 0.38, rt::Rgb(24, 64, 200));
  emblem.Star({0.5, 0.5}, 0.32, 0.13, rt::Rgb(255, 200, 0));
  // Gives 42 - 6 - 6 = 30 pixels on the large card and 22 - 4 - 2 = 16 on the small one.
  const int size = w - 2 * inset - (w > 30 ? 6 : 2);
  emblem.Render(b, left + (w - size) / 2, top + (h - size) / 2, size);
}

// The face of a card: a coloured band with the kind's letter, and its emblem.
void DrawCardFace(rt::Bitmap& b, int left, int top, int w, int h, int kind, bool large) {
  RoundedBlock(b, left, top, w, h, large ? 4 : 2.5, kBlack, kWhite);
  const int band = large ? 13 : 8;
  // Recolours white pixels only, so the black frame and the background outside the rounded corners
  // survive.
  for (int y = 1; y < band; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (b.GetPixel(left + x, top + y) == kWhite) b.SetPixel(left + x, top + y, CardColor(kind));
  if (large) {
    const rt::Font font{"Arial", 8.25, true};
    const std::string letter(1, CardLetter(kind));
    rt::DrawText(b, left + 4, top, font, letter, kWhite);
    rt::DrawText(b, left + w - 4 - rt::TextWidth(font, letter), top, font, letter, kWhite);
    for (int x = 3; x < w - 3; ++x) b.SetPixel(left + x, top + h - 5, CardColor(kind));
  }
  const int size = large ? 34 : 18;
  // On a large card the emblem fills rows 19 to 52, clear of the coloured line in row 57.
  CardEmblem(kind).Render(b, left + (w - size) / 2, top + band + (large ? 6 : 2), size);
}

void DrawPickedCard(rt::Bitmap& b, int left, int top, int kind) {
  RoundedBlock(b, left, top, kCardWidth, kCardHeight, 4, kPale, kWhite);
  // Kind 0 is an empty pale frame, placed below the card back in the first column.
  if (kind == 0) return;
  const rt::Color pale = Tint(CardColor(kind), 0.55);
  for (int x = 1; x < kCardWidth - 1; ++x) b.SetPixel(left + x, top + 13, pale);
  const rt::Font font{"Arial", 8.25, true};
  rt::DrawText(b, left + 4, top, font, std::string(1, CardLetter(kind)), pale);
  // Same offset and size as the emblem on the large face, so the outline falls exactly where the
  // full drawing would.
  CardEmblem(kind).RenderOutline(b, left + 4, top + 19, 34, pale);
}

}  // namespace

rt::Bitmap DiceAndCardSheet() {
  rt::Bitmap sheet(241, 231, kSea);
  for (int n = 1; n <= 6; ++n) {
    DrawDie(sheet, (n - 1) * kFaceStep, 0, n, rt::Rgb(255, 0, 255), rt::Rgb(255, 150, 255),
            rt::Rgb(168, 0, 168));
    DrawDie(sheet, (n - 1) * kFaceStep, kDefenderRow, n, kWhite, kWhite, rt::Rgb(176, 176, 176));
  }
  DrawCardBack(sheet, 0, kCardRow, kCardWidth, kCardHeight);
  for (int kind = 1; kind <= 4; ++kind)
    DrawCardFace(sheet, kCardStep * kind, kCardRow, kCardWidth, kCardHeight, kind, true);
  for (int kind = 0; kind <= 4; ++kind) DrawPickedCard(sheet, kCardStep * kind, kPickedRow, kind);
  return sheet;
}

// The back comes first and the kinds follow in order, so a kind's number times the step is its
// left edge.
rt::Bitmap SmallCardSheet() {
  rt::Bitmap sheet(kSmallStep * 4 + kSmallWidth, kSmallHeight, kSea);
  DrawCardBack(sheet, 0, 0, kSmallWidth, kSmallHeight);
  for (int kind = 1; kind <= 4; ++kind)
    DrawCardFace(sheet, kSmallStep * kind, 0, kSmallWidth, kSmallHeight, kind, false);
  return sheet;
}

}  // namespace worldgen
