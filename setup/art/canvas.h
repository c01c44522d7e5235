#pragma once
// A small painter for Setup's pictures: shapes given by an inside test, each
// pixel sampled 4 x 4 times so that edges blend softly into what lies below.
// Pixel-aligned rectangles stay exactly crisp.

#include <functional>
#include <vector>

#include "runtime/raster/bitmap.h"

namespace setup::art {

struct Pt {
  double x = 0, y = 0;
};

// t = 0 gives a, t = 1 gives b.
rt::Color Mix(rt::Color a, rt::Color b, double t);

using Inside = std::function<bool(double x, double y)>;
using Paint = std::function<rt::Color(double x, double y)>;

// Inside tests, in pixel coordinates (the pixel (i, j) covers [i, i+1) x [j, j+1)).
Inside InPolygon(std::vector<Pt> points);  // even-odd rule
Inside InEllipse(double cx, double cy, double rx, double ry);
Inside InRect(double x, double y, double w, double h);
Inside InRoundRect(double x, double y, double w, double h, double radius);
Inside InSegment(Pt a, Pt b, double width);  // a stroke with round ends
// The band between two ellipses of the same centre (an outline or an orbit).
Inside InRing(double cx, double cy, double rx, double ry, double width);
Inside Both(Inside a, Inside b);
Inside Without(Inside a, Inside b);

// Coordinates are the picture's design pixels; the bitmap holds `step` x
// `step` pixels for each, so the same drawing serves denser screens.
class Canvas {
 public:
  explicit Canvas(rt::Bitmap& bitmap, int step = 1) : bitmap_(bitmap), step_(step) {}
  int Step() const { return step_; }

  // Paints `inside` within the box [x, x+w) x [y, y+h) of pixels.
  void Fill(const Inside& inside, int x, int y, int w, int h, const Paint& paint);
  void Fill(const Inside& inside, int x, int y, int w, int h, rt::Color color);
  // The same, over the whole bitmap.
  void Fill(const Inside& inside, rt::Color color);
  void Fill(const Inside& inside, const Paint& paint);

  // Shapes that find their own box.
  void Polygon(const std::vector<Pt>& points, rt::Color color);
  void Polygon(const std::vector<Pt>& points, const Paint& paint);
  void Ellipse(double cx, double cy, double rx, double ry, rt::Color color);
  void Line(Pt a, Pt b, double width, rt::Color color);
  void Outline(const std::vector<Pt>& points, double width, rt::Color color);  // a closed one

  // Crisp pixel rectangles and frames for the pixel-aligned parts.
  void Box(int x, int y, int w, int h, rt::Color color);
  void Frame(int x, int y, int w, int h, rt::Color color);
  // A raised (or sunken) edge: light on the top and left, dark on the others.
  void Bevel(int x, int y, int w, int h, rt::Color light, rt::Color dark);

  rt::Bitmap& Bitmap() { return bitmap_; }
  const rt::Bitmap& Bitmap() const { return bitmap_; }

 private:
  rt::Bitmap& bitmap_;
  int step_;
};

}  // namespace setup::art
