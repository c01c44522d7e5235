/*
 * Draws smooth-edged shapes into a bitmap by testing sample points against shape functions. The
 * In... builders return functions that tell whether a point lies in a shape, and Both and Without
 * combine them. Canvas::Fill samples such a function over a box and blends the paint over what is
 * already there, so the order of drawing matters. Polygon, Ellipse and Line supply the shape and a
 * box around it, while Box, Frame and Bevel fill whole rectangles without sampling. Coordinates
 * are picture units, each step_ bitmap pixels wide.
 */
#include "setup/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

// Gives 16 samples per pixel, so coverage moves in steps of 1/16; the cost of a fill grows with
// the square of this number.
constexpr int kSamples = 4;  // per axis

int Channel(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

struct Box {
  int x, y, w, h;
};

// Rounds outwards, since Fill cuts off whatever lies beyond the box while spare room costs just
// time. For x from 2.5 to 5.5 and margin 1, left is 1 and the width 7, covering columns 1 to 7.
Box BoxOf(const std::vector<Pt>& points, double margin) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0 - margin));
  const int top = static_cast<int>(std::floor(y0 - margin));
  return {left, top, static_cast<int>(std::ceil(x1 + margin)) - left + 1,
          static_cast<int>(std::ceil(y1 + margin)) - top + 1};
}

}  // namespace

rt::Color Mix(rt::Color a, rt::Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return rt::Rgb(Channel(rt::RedOf(a), rt::RedOf(b), t), Channel(rt::GreenOf(a), rt::GreenOf(b), t),
                 Channel(rt::BlueOf(a), rt::BlueOf(b), t));
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so an area the
// outline surrounds twice counts as outside. The division cannot meet a zero, because the first
// test fails for horizontal edges.
Inside InPolygon(std::vector<Pt> points) {
  return [points = std::move(points)](double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Pt& a = points[i];
      const Pt& b = points[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

Inside InEllipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  };
}

// The right and bottom edges are excluded, so rectangles laid side by side share no sample.
Inside InRect(double x, double y, double w, double h) {
  return [=](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; };
}

Inside InRoundRect(double x, double y, double w, double h, double radius) {
  return [=](double px, double py) {
    if (px < x || px >= x + w || py < y || py >= y + h) return false;
    // Measures from the nearest point of the rectangle shrunk by the radius. In a 10 by 10 box at
    // 0 with radius 3, (0.5, 0.5) is compared with (3, 3): 12.5 exceeds 9, so it is outside. The
    // radius must not exceed half the shorter side, or the clamp bounds cross.
    const double cx = std::clamp(px, x + radius, x + w - radius);
    const double cy = std::clamp(py, y + radius, y + h - radius);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
  };
}

Inside InSegment(Pt a, Pt b, double width) {
  return [=](double x, double y) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
    // Holding t to the segment gives the line round ends; with equal end points it is a disc.
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - x, ey = a.y + t * dy - y;
    return ex * ex + ey * ey <= width * width / 4;
  };
}

// The width straddles the given radii, half on each side. It must stay below twice the smaller
// radius, as the inner ellipse divides by what remains.
Inside InRing(double cx, double cy, double rx, double ry, double width) {
  return Without(InEllipse(cx, cy, rx + width / 2, ry + width / 2),
                 InEllipse(cx, cy, rx - width / 2, ry - width / 2));
}

Inside Both(Inside a, Inside b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && b(x, y); };
}

Inside Without(Inside a, Inside b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

void Canvas::Fill(const Inside& inside, int x, int y, int w, int h, const Paint& paint) {
  const int k = step_;
  // Clipping to the bitmap lets callers pass boxes that overhang it.
  const int x0 = std::max(x * k, 0), y0 = std::max(y * k, 0);
  const int x1 = std::min((x + w) * k, bitmap_.Width()), y1 = std::min((y + h) * k, bitmap_.Height());
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      int hits = 0;
      // Samples sit at the centres of a 4 by 4 grid and are divided back into picture units: with
      // a step of 2, pixel 3 is sampled from 1.5625 to 1.9375. The same shape thus serves every
      // density.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (inside((px + (sx + 0.5) / kSamples) / k, (py + (sy + 0.5) / kSamples) / k)) ++hits;
      if (hits == 0) continue;
      const double coverage = static_cast<double>(hits) / (kSamples * kSamples);
      const rt::Color color = paint((px + 0.5) / k, (py + 0.5) / k);
      // Coverage acts as opacity, so two shapes that each cover half of one pixel still leave a
      // quarter of the background.
      bitmap_.SetPixel(px, py, Mix(bitmap_.GetPixel(px, py), color, coverage));
    }
  }
}

void Canvas::Fill(const Inside& inside, int x, int y, int w, int h, rt::Color color) {
  Fill(inside, x, y, w, h, [color](double, double) { return color; });
}

void Canvas::Fill(const Inside& inside, rt::Color color) {
  // Fill multiplies by step_ again, so the bitmap size has to be a multiple of it for the last
  // pixels to be reached.
  Fill(inside, 0, 0, bitmap_.Width() / step_, bitmap_.Height() / step_, color);
}

void Canvas::Fill(const Inside& inside, const Paint& paint) {
  Fill(inside, 0, 0, bitmap_.Width() / step_, bitmap_.Height() / step_, paint);
}

void Canvas::Polygon(const std::vector<Pt>& points, rt::Color color) {
  const auto [x, y, w, h] = BoxOf(points, 1);
  Fill(InPolygon(points), x, y, w, h, color);
}

void Canvas::Polygon(const std::vector<Pt>& points, const Paint& paint) {
  const auto [x, y, w, h] = BoxOf(points, 1);
  Fill(InPolygon(points), x, y, w, h, paint);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, rt::Color color) {
  const auto [x, y, w, h] = BoxOf({{cx - rx, cy - ry}, {cx + rx, cy + ry}}, 1);
  Fill(InEllipse(cx, cy, rx, ry), x, y, w, h, color);
}

void Canvas::Line(Pt a, Pt b, double width, rt::Color color) {
  // A margin of the full width leaves ample room for the round ends, which reach half of it.
  const auto [x, y, w, h] = BoxOf({a, b}, width);
  Fill(InSegment(a, b, width), x, y, w, h, color);
}

void Canvas::Outline(const std::vector<Pt>& points, double width, rt::Color color) {
  // The modulus joins the last point to the first, and the round line ends fill the corners.
  for (std::size_t i = 0; i < points.size(); ++i)
    Line(points[i], points[(i + 1) % points.size()], width, color);
}

void Canvas::Box(int x, int y, int w, int h, rt::Color color) {
  bitmap_.FillRect({x * step_, y * step_, w * step_, h * step_}, color);
}

void Canvas::Frame(int x, int y, int w, int h, rt::Color color) {
  Box(x, y, w, 1, color);
  Box(x, y + h - 1, w, 1, color);
  Box(x, y, 1, h, color);
  Box(x + w - 1, y, 1, h, color);
}

// The dark sides come last and so own the top right and bottom left corners.
void Canvas::Bevel(int x, int y, int w, int h, rt::Color light, rt::Color dark) {
  Box(x, y, w, 1, light);
  Box(x, y, 1, h, light);
  Box(x, y + h - 1, w, 1, dark);
  Box(x + w - 1, y, 1, h, dark);
}

}  // namespace setup::art
