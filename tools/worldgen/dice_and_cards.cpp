// The dice faces and the cards, large and small. Their corners show the sea
// blue of the boxes they are copied into. Every drawing takes a step, the
// device pixels a design pixel of the sheet it draws into, and measures its
// shapes, frames and lines in design pixels.

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/raster/scaled.h"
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

// A rounded block with a frame of one design pixel; `fill` for the inside.
// Everything here is in the sheet's own pixels.
void RoundedBlock(rt::Bitmap& b, int left, int top, int w, int h, double radius, rt::Color frame,
                  rt::Color fill, int step) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!InRounded(x, y, w, h, radius)) continue;
      bool edge = false;
      for (int d = 1; d <= step && !edge; ++d)
        edge = !InRounded(x - d, y, w, h, radius) || !InRounded(x + d, y, w, h, radius) ||
               !InRounded(x, y - d, w, h, radius) || !InRounded(x, y + d, w, h, radius);
      b.SetPixel(left + x, top + y, edge ? frame : fill);
    }
}

// Whether a pixel within `step` pixels of (x, y) along an axis in the given
// directions has `color`.
bool Near(const rt::Bitmap& b, int x, int y, int sx, int sy, rt::Color color, int step) {
  for (int d = 1; d <= step; ++d)
    if (b.GetPixel(x + sx * d, y) == color || b.GetPixel(x, y + sy * d) == color) return true;
  return false;
}

// Moves each channel the given part of the way to 255: with 0.55, 200 becomes 230 and 32 becomes
// 155.
rt::Color Tint(rt::Color c, double toWhite) {
  const auto mix = [&](int v) { return static_cast<int>(std::lround(v + (255 - v) * toWhite)); };
  return rt::Rgb(mix(rt::RedOf(c)), mix(rt::GreenOf(c)), mix(rt::BlueOf(c)));
}

void DrawDie(rt::Bitmap& b, int left, int top, int pips, rt::Color face, rt::Color light, rt::Color shade,
             int step) {
  const int size = kFace * step;
  left *= step, top *= step;
  RoundedBlock(b, left, top, size, size, 6.0 * step, kBlack, face, step);
  // A lit upper-left rim and a shaded lower-right rim give the die some body.
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      if (b.GetPixel(left + i, top + j) != face) continue;
      const bool nearFrameTL = Near(b, left + i, top + j, -1, -1, kBlack, step);
      const bool nearFrameBR = Near(b, left + i, top + j, 1, 1, kBlack, step);
      if (nearFrameBR && (i / step > kFace / 2 || j / step > kFace / 2))
        b.SetPixel(left + i, top + j, shade);
      else if (nearFrameTL)
        b.SetPixel(left + i, top + j, light);
    }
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
    if (step == 1) {
      for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
          if (x * x + y * y <= 10) b.SetPixel(left + cx + x, top + cy + y, kBlack);
      continue;
    }
    // The same disc, sampled at the centres of the finer pixels.
    for (int y = -5 * step; y < 5 * step; ++y)
      for (int x = -5 * step; x < 5 * step; ++x) {
        const double u = (x + 0.5) / step - 0.5, v = (y + 0.5) / step - 0.5;
        if (u * u + v * v <= 10.5) b.SetPixel(left + cx * step + x, top + cy * step + y, kBlack);
      }
  }
}

void DrawCardBack(rt::Bitmap& b, int left, int top, int w, int h, int step) {
  const bool large = w > 30;
  left *= step, top *= step, w *= step, h *= step;
  RoundedBlock(b, left, top, w, h, (large ? 4 : 2.5) * step, kBlack, kWhite, step);
  const int inset = (large ? 3 : 2) * step;
  for (int y = inset; y < h - inset; ++y)
    for (int x = inset; x < w - inset; ++x) {
      // A lattice of fine diagonals over deep red.
      const bool lattice = (x + y) % (6 * step) < step || (x - y + 600 * step) % (6 * step) < step;
      b.SetPixel(left + x, top + y, lattice ? rt::Rgb(200, 64, 64) : kBackColor);
    }
  Sketch emblem;
  emblem.Circle({0.5, 0.5}, 0.46, kWhite);
  emblem.Circle({0.5, 0.5}, 0.38, rt::Rgb(24, 64, 200));
  emblem.Star({0.5, 0.5}, 0.32, 0.13, rt::Rgb(255, 200, 0));
  const int size = w - 2 * inset - (large ? 6 : 2) * step;
  emblem.Render(b, left + (w - size) / 2, top + (h - size) / 2, size);
}

// The face of a card: a coloured band with the kind's letter, and its emblem.
void DrawCardFace(rt::Bitmap& b, int left, int top, int w, int h, int kind, bool large, int step) {
  const int k = step;
  RoundedBlock(b, left * k, top * k, w * k, h * k, (large ? 4 : 2.5) * k, kBlack, kWhite, k);
  const int band = large ? 13 : 8;
  for (int y = k; y < band * k; ++y)
    for (int x = k; x < (w - 1) * k; ++x)
      if (b.GetPixel(left * k + x, top * k + y) == kWhite)
        b.SetPixel(left * k + x, top * k + y, CardColor(kind));
  if (large) {
    const rt::Font font{"Arial", 8.25, true};
    const std::string letter(1, CardLetter(kind));
    rt::DrawTextAtScale(b, k, left + 4, top, font, letter, kWhite);
    rt::DrawTextAtScale(b, k, left + w - 4 - rt::TextWidth(font, letter), top, font, letter, kWhite);
    b.FillRect({(left + 3) * k, (top + h - 5) * k, (w - 6) * k, k}, CardColor(kind));
  }
  const int size = large ? 34 : 18;
  CardEmblem(kind).Render(b, (left + (w - size) / 2) * k, (top + band + (large ? 6 : 2)) * k, size * k);
}

void DrawPickedCard(rt::Bitmap& b, int left, int top, int kind, int step) {
  const int k = step;
  RoundedBlock(b, left * k, top * k, kCardWidth * k, kCardHeight * k, 4.0 * k, kPale, kWhite, k);
  if (kind == 0) return;
  const rt::Color pale = Tint(CardColor(kind), 0.55);
  b.FillRect({(left + 1) * k, (top + 13) * k, (kCardWidth - 2) * k, k}, pale);
  const rt::Font font{"Arial", 8.25, true};
  rt::DrawTextAtScale(b, k, left + 4, top, font, std::string(1, CardLetter(kind)), pale);
  CardEmblem(kind).RenderOutline(b, (left + 4) * k, (top + 19) * k, 34 * k, pale, k);
}

}  // namespace

rt::Bitmap DiceAndCardSheet(int step) {
  rt::Bitmap sheet(241 * step, 231 * step, kSea);
  for (int n = 1; n <= 6; ++n) {
    DrawDie(sheet, (n - 1) * kFaceStep, 0, n, rt::Rgb(255, 0, 255), rt::Rgb(255, 150, 255),
            rt::Rgb(168, 0, 168), step);
    DrawDie(sheet, (n - 1) * kFaceStep, kDefenderRow, n, kWhite, kWhite, rt::Rgb(176, 176, 176), step);
  }
  DrawCardBack(sheet, 0, kCardRow, kCardWidth, kCardHeight, step);
  for (int kind = 1; kind <= 4; ++kind)
    DrawCardFace(sheet, kCardStep * kind, kCardRow, kCardWidth, kCardHeight, kind, true, step);
  for (int kind = 0; kind <= 4; ++kind) DrawPickedCard(sheet, kCardStep * kind, kPickedRow, kind, step);
  return sheet;
}

rt::Bitmap SmallCardSheet(int step) {
  rt::Bitmap sheet((kSmallStep * 4 + kSmallWidth) * step, kSmallHeight * step, kSea);
  DrawCardBack(sheet, 0, 0, kSmallWidth, kSmallHeight, step);
  for (int kind = 1; kind <= 4; ++kind)
    DrawCardFace(sheet, kSmallStep * kind, 0, kSmallWidth, kSmallHeight, kind, false, step);
  return sheet;
}

}  // namespace worldgen
