// The wizard's large left picture: the world above a computer that fills up
// with what comes down from it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "setup/art/motifs.h"

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

constexpr int kWidth = 119, kHeight = 246;

// A few faint stars at fixed places, so the night sky is the same every run.
constexpr Pt kStars[] = {{12, 14},  {31, 6},   {88, 11}, {104, 27},  {9, 52}, {110, 64},
                         {20, 120}, {99, 118}, {7, 150}, {112, 147}, {58, 8}, {74, 24}};

void DrawSky(Canvas& canvas) {
  rt::Bitmap& bitmap = canvas.Bitmap();
  for (int y = 0; y < kHeight; ++y) {
    const double t = static_cast<double>(y) / (kHeight - 1);
    canvas.Box(0, y, kWidth, 1, Mix(rt::Rgb(4, 12, 64), rt::Rgb(24, 78, 172), t));
  }
  // A soft glow behind the globe, brighter towards it.
  const int k = canvas.Step();
  for (int y = 0; y < kHeight * k; ++y)
    for (int x = 0; x < kWidth * k; ++x) {
      const double u = (x + 0.5) / k, v = (y + 0.5) / k;
      const double glow = std::clamp((64 - std::hypot(u - 59.5, v - 80)) / 24, 0.0, 1.0);
      if (glow > 0) bitmap.SetPixel(x, y, Mix(bitmap.GetPixel(x, y), rt::Rgb(70, 120, 220), 0.34 * glow));
    }
  for (const Pt& star : kStars) {
    canvas.Box(static_cast<int>(star.x), static_cast<int>(star.y), 1, 1, rt::Rgb(200, 214, 255));
  }
}

// The orbit around the globe, in two halves: the far one behind, the near one in front.
void DrawOrbit(Canvas& canvas, bool nearHalf) {
  const double cx = 59.5, cy = 80, rx = 54, ry = 13;
  const Inside half = nearHalf ? InRect(0, cy, kWidth, kHeight) : InRect(0, 0, kWidth, cy);
  canvas.Fill(Both(InRing(cx, cy, rx, ry, 1.6), half), rt::Rgb(238, 196, 84));
  if (nearHalf) canvas.Ellipse(cx + rx * 0.72, cy + ry * 0.69, 2.6, 2.6, rt::Rgb(255, 236, 170));
}

void DrawComputer(Canvas& canvas) {
  const rt::Color face = rt::Rgb(222, 218, 204), light = rt::Rgb(250, 248, 240),
                  dark = rt::Rgb(140, 136, 124);
  // The glow on the floor.
  canvas.Fill(InEllipse(59.5, 232, 50, 7), Glaze(canvas, rt::Rgb(120, 170, 255), 0.25));
  // Stand and foot.
  canvas.Box(50, 214, 20, 8, dark);
  canvas.Polygon({{38, 228}, {81, 228}, {76, 221}, {43, 221}}, face);
  canvas.Box(38, 228, 43, 2, dark);
  // The case.
  canvas.Fill(InRoundRect(20, 162, 80, 56, 3), face);
  canvas.Box(22, 163, 76, 1, light);
  canvas.Box(21, 164, 1, 51, light);
  canvas.Box(22, 216, 76, 1, dark);
  canvas.Box(98, 164, 1, 52, dark);
  canvas.Box(90, 210, 4, 2, rt::Rgb(40, 200, 80));
  // The screen: a small window with a bar that fills up.
  canvas.Box(27, 168, 66, 42, rt::Rgb(60, 60, 60));
  for (int y = 169; y < 209; ++y) {
    canvas.Box(28, y, 64, 1, Mix(rt::Rgb(0, 70, 140), rt::Rgb(0, 28, 86), (y - 169) / 40.0));
  }
  // Lit by the screen, the window is a little bluer than a dialog.
  canvas.Box(34, 178, 52, 24, rt::Rgb(200, 206, 222));
  canvas.Bevel(34, 178, 52, 24, rt::Rgb(255, 255, 255), rt::Rgb(64, 64, 64));
  canvas.Box(35, 179, 50, 5, rt::Rgb(0, 0, 128));
  canvas.Box(38, 189, 44, 8, rt::Rgb(255, 255, 255));
  canvas.Bevel(38, 189, 44, 8, rt::Rgb(128, 128, 128), rt::Rgb(255, 255, 255));
  for (int block = 0; block < 6; ++block) canvas.Box(40 + block * 5, 191, 4, 4, rt::Rgb(0, 0, 160));
  // A reflection across the glass.
  canvas.Fill(Both(InPolygon({{28, 169}, {52, 169}, {28, 190}}), InRect(28, 169, 64, 40)),
              Glaze(canvas, rt::Rgb(255, 255, 255), 0.12));
}

// What the world hands down: small squares that grow as they fall into the screen.
void DrawStream(Canvas& canvas) {
  for (int i = 0; i < 4; ++i) {
    const double t = i / 3.0;
    const double x = 59.5 + 6 * std::sin(t * 3.0), y = 133 + 20 * t;
    const double s = 2.5 + 2.5 * t;
    canvas.Fill(InRoundRect(x - s / 2, y - s / 2, s, s, 0.8),
                Mix(rt::Rgb(120, 160, 230), rt::Rgb(255, 230, 140), t));
  }
}

}  // namespace

rt::Bitmap WizardPicture(int step) {
  rt::Bitmap bitmap(kWidth * step, kHeight * step);
  Canvas canvas(bitmap, step);
  DrawSky(canvas);
  DrawOrbit(canvas, false);
  DrawGlobe(canvas, 59.5, 80, 42, true);
  DrawOrbit(canvas, true);
  DrawStream(canvas);
  DrawComputer(canvas);
  return bitmap;
}

}  // namespace setup::art
