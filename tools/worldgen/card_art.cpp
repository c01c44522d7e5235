/*
 * Draws the small card pictures from shapes given in a unit square, with y pointing down, so one
 * sketch serves any pixel size. Polygon and Circle store shapes, while Line and Star turn into
 * polygons first. Render and RenderOutline sample each pixel through Coverage and Covers and paint
 * only those at least half covered, without blending. CardEmblem builds the sketch for a kind, and
 * shapes added later paint over earlier ones.
 */
#include "tools/worldgen/card_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace worldgen {

namespace {

constexpr int kSubsamples = 4;  // per side of a pixel

// Counts the edges crossed by a ray running right from the point; an odd count means inside.
// Comparing with > at both ends counts a shared corner once and skips level edges, so the division
// never meets a zero height.
bool InPolygon(const std::vector<Point>& polygon, double u, double v) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point &a = polygon[i], &b = polygon[j];
    if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

bool Sketch::Shape::Covers(double u, double v) const {
  // An empty point list is what marks a shape as a circle, so a polygon must have points.
  if (polygon.empty()) return std::hypot(u - centre.x, v - centre.y) <= radius;
  return InPolygon(polygon, u, v);
}

void Sketch::Polygon(std::vector<Point> points, rt::Color color) {
  shapes_.push_back({std::move(points), {}, 0, color});
}

void Sketch::Circle(Point centre, double radius, rt::Color color) {
  shapes_.push_back({{}, centre, radius, color});
}

// A rectangle with flat ends that stop at the two points, which must differ because the length is
// a divisor. (nx, ny) is half the width at right angles to the line: from (0.27, 0.70) to (0.53,
// 0.70) with width 0.05 it is (0, 0.025), so the bar spans y 0.675 to 0.725.
void Sketch::Line(Point from, Point to, double width, rt::Color color) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const double nx = -(to.y - from.y) / length * width / 2, ny = (to.x - from.x) / length * width / 2;
  Polygon({{from.x + nx, from.y + ny},
           {to.x + nx, to.y + ny},
           {to.x - nx, to.y - ny},
           {from.x - nx, from.y - ny}},
          color);
}

void Sketch::Star(Point centre, double outer, double inner, rt::Color color) {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, outer and inner in turn. The first is at minus 90 degrees,
    // which is straight up because y grows downwards.
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 ? inner : outer;
    points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  Polygon(std::move(points), color);
}

double Sketch::Coverage(const Shape& shape, int px, int py, int size) const {
  int hits = 0;
  for (int sy = 0; sy < kSubsamples; ++sy)
    for (int sx = 0; sx < kSubsamples; ++sx) {
      // Samples lie at the centres of a 4 by 4 grid, at 0.125, 0.375, 0.625 and 0.875 of the
      // pixel, then are scaled to the unit square.
      const double u = (px + (sx + 0.5) / kSubsamples) / size, v = (py + (sy + 0.5) / kSubsamples) / size;
      hits += shape.Covers(u, v) ? 1 : 0;
    }
  return static_cast<double>(hits) / (kSubsamples * kSubsamples);
}

// Half coverage means 8 of the 16 samples. Pixels that no shape reaches keep what the target had,
// and a part too thin for the size can vanish.
void Sketch::Render(rt::Bitmap& target, int x, int y, int size) const {
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px)
      for (const Shape& shape : shapes_)
        if (Coverage(shape, px, py, size) >= 0.5) target.SetPixel(x + px, y + py, shape.color);
}

// Outlines the union of the shapes, so edges between overlapping ones do not show. The mask has to
// be complete before any pixel can be judged by its neighbours.
void Sketch::RenderOutline(rt::Bitmap& target, int x, int y, int size, rt::Color color, int width) const {
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(size) * size, 0);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px)
      for (const Shape& shape : shapes_)
        if (Coverage(shape, px, py, size) >= 0.5) inside[static_cast<std::size_t>(py) * size + px] = 1;
  const auto in = [&](int px, int py) {
    // Outside the square counts as empty, so a shape that touches the border is outlined there
    // too.
    return px >= 0 && py >= 0 && px < size && py < size && inside[static_cast<std::size_t>(py) * size + px];
  };
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px)
      for (int d = 1; d <= width; ++d)
        if (in(px, py) && (!in(px - d, py) || !in(px + d, py) || !in(px, py - d) || !in(px, py + d))) {
          target.SetPixel(x + px, y + py, color);
          break;
        }
}

rt::Color CardColor(int kind) {
  switch (kind) {
    case 1:
      return rt::Rgb(200, 32, 32);
    case 2:
      return rt::Rgb(24, 128, 40);
    case 3:
      return rt::Rgb(176, 104, 24);
    default:
      return rt::Rgb(120, 40, 168);
  }
}

// Clamping gives '?' for 0 and below and 'W' for 4 and above, whereas CardColor and CardEmblem
// treat every kind outside 1 to 3 as wild.
char CardLetter(int kind) { return "?AICW"[std::clamp(kind, 0, 4)]; }

Sketch CardEmblem(int kind) {
  constexpr rt::Color kInk = rt::Rgb(24, 24, 24);
  constexpr rt::Color kWood = rt::Rgb(150, 88, 36);
  constexpr rt::Color kSteel = rt::Rgb(80, 88, 96);
  Sketch s;
  switch (kind) {
    case 1:  // a field gun on its carriage, with a pile of shot
      s.Polygon({{0.10, 0.70}, {0.48, 0.56}, {0.56, 0.66}, {0.16, 0.80}}, kWood);
      s.Line({0.22, 0.62}, {0.92, 0.30}, 0.17, kInk);
      s.Line({0.84, 0.26}, {0.92, 0.43}, 0.08, kInk);
      // The wheel is built from the outside in: the wooden disc leaves a dark rim 0.07 wide, then
      // the spokes and the hub go on top.
      s.Circle({0.40, 0.70}, 0.20, kInk);
      s.Circle({0.40, 0.70}, 0.13, kWood);
      s.Line({0.27, 0.70}, {0.53, 0.70}, 0.05, kInk);
      s.Line({0.40, 0.57}, {0.40, 0.83}, 0.05, kInk);
      s.Circle({0.40, 0.70}, 0.05, kInk);
      s.Circle({0.72, 0.86}, 0.07, kSteel);
      s.Circle({0.87, 0.86}, 0.07, kSteel);
      s.Circle({0.795, 0.74}, 0.07, kSteel);
      break;
    case 2: {  // a foot soldier with rifle and bayonet
      const rt::Color coat = rt::Rgb(36, 110, 48);
      s.Line({0.36, 0.62}, {0.30, 0.96}, 0.13, kInk);
      s.Line({0.52, 0.62}, {0.60, 0.96}, 0.13, kInk);
      s.Polygon({{0.30, 0.30}, {0.58, 0.30}, {0.62, 0.66}, {0.26, 0.66}}, coat);
      s.Circle({0.44, 0.19}, 0.10, rt::Rgb(236, 196, 150));
      s.Polygon({{0.30, 0.16}, {0.58, 0.16}, {0.54, 0.06}, {0.34, 0.06}}, coat);
      s.Line({0.27, 0.16}, {0.61, 0.16}, 0.05, kInk);
      s.Line({0.74, 0.02}, {0.70, 0.80}, 0.07, kWood);
      s.Line({0.745, 0.00}, {0.75, 0.14}, 0.03, kSteel);
      // Added after the rifle, so the end of this arm covers part of it.
      s.Line({0.55, 0.36}, {0.72, 0.48}, 0.10, coat);
      s.Line({0.30, 0.36}, {0.22, 0.58}, 0.10, coat);
      break;
    }
    case 3:  // a horse's head with its mane
      s.Polygon({{0.22, 0.96},
                 {0.86, 0.96},
                 {0.80, 0.74},
                 {0.76, 0.56},
                 {0.78, 0.38},
                 {0.70, 0.20},
                 {0.56, 0.08},
                 {0.50, 0.00},
                 {0.44, 0.10},
                 {0.32, 0.16},
                 {0.16, 0.36},
                 {0.08, 0.48},
                 {0.14, 0.56},
                 {0.28, 0.50},
                 {0.40, 0.48},
                 {0.44, 0.54},
                 {0.30, 0.74}},
                rt::Rgb(140, 78, 30));
      s.Line({0.58, 0.10}, {0.84, 0.40}, 0.08, kInk);
      s.Line({0.84, 0.40}, {0.84, 0.80}, 0.08, kInk);
      s.Circle({0.40, 0.26}, 0.05, kInk);
      s.Circle({0.14, 0.47}, 0.03, kInk);
      s.Line({0.20, 0.90}, {0.88, 0.90}, 0.10, kInk);
      break;
    default:  // wild: a star that stands for any of the three
      s.Star({0.5, 0.52}, 0.50, 0.21, kInk);
      // The smaller star on the same centre leaves the dark one showing as a border.
      s.Star({0.5, 0.52}, 0.42, 0.17, rt::Rgb(255, 200, 0));
      s.Circle({0.5, 0.52}, 0.09, CardColor(4));
      break;
  }
  return s;
}

}  // namespace worldgen
