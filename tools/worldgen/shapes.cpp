/*
 * Supplies the geometry for coastlines and the noise for borders. A landmass passes through
 * SmoothClosedCurve, Roughen and FillPolygon in that order, since the roughening needs the closely
 * spaced points that the smoothing produces. The noise is a pure function of position and channel
 * with no stored state, so results do not depend on the order of calls.
 */
#include "tools/worldgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace worldgen {

namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates and overflowing products give
// the same hash on every platform.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t channel) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^ channel * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double Lattice(std::int32_t x, std::int32_t y, std::uint32_t channel) {
  // Maps the low 24 bits to the range from -1 to 1: 0 gives -1 and 0x7FFFFF gives 0.
  return static_cast<double>(Hash(x, y, channel) & 0xFFFFFF) / static_cast<double>(0x7FFFFF) - 1.0;
}

double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Noise(double x, double y, double scale, std::uint32_t channel) {
  const double u = x / scale, v = y / scale;
  // Floor rather than truncation keeps cells even across zero: -0.5 belongs to cell -1 with
  // fraction 0.5.
  const double fu = std::floor(u), fv = std::floor(v);
  const auto ix = static_cast<std::int32_t>(fu), iy = static_cast<std::int32_t>(fv);
  const double tx = Fade(u - fu), ty = Fade(v - fv);
  const double top = Lattice(ix, iy, channel) * (1 - tx) + Lattice(ix + 1, iy, channel) * tx;
  const double bottom = Lattice(ix, iy + 1, channel) * (1 - tx) + Lattice(ix + 1, iy + 1, channel) * tx;
  return top * (1 - ty) + bottom * ty;
}

// The weights add up to 1.1, so the sum can go slightly past 1. Each layer has its own channel
// offset to keep the patterns unrelated.
double FractalNoise(double x, double y, double scale, std::uint32_t channel) {
  return Noise(x, y, scale, channel) * 0.5 + Noise(x, y, scale / 2.3, channel + 101) * 0.35 +
         Noise(x, y, scale / 4.7, channel + 202) * 0.25;
}

std::vector<Point> SmoothClosedCurve(const std::vector<Point>& controls) {
  std::vector<Point> curve;
  const std::size_t n = controls.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p0 = controls[(i + n - 1) % n];
    const Point& p1 = controls[i];
    const Point& p2 = controls[(i + 1) % n];
    const Point& p3 = controls[(i + 2) % n];
    const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    // Stops short of the end point, which is the first sample of the next segment. Controls 5
    // pixels apart give 5 samples.
    for (int s = 0; s < steps; ++s) {
      const double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
      const auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
      };
      curve.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return curve;
}

std::vector<Point> Roughen(const std::vector<Point>& curve, double amplitude, std::uint32_t channel) {
  std::vector<Point> out;
  const std::size_t n = curve.size();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& before = curve[(i + n - 1) % n];
    const Point& after = curve[(i + 1) % n];
    double nx = after.y - before.y, ny = before.x - after.x;
    const double length = std::hypot(nx, ny);
    // When both neighbours coincide there is no direction, the normal stays zero and the point
    // does not move.
    if (length > 0) nx /= length, ny /= length;
    const double shift = amplitude * FractalNoise(curve[i].x, curve[i].y, 16, channel);
    out.push_back({curve[i].x + nx * shift, curve[i].y + ny * shift});
  }
  return out;
}

// Only sets pixels and never clears any, so the caller empties the grid between shapes.
void FillPolygon(const std::vector<Point>& polygon, int width, int height, std::vector<std::uint8_t>& grid,
                 std::uint8_t value) {
  std::vector<double> crossings;
  const std::size_t n = polygon.size();
  for (int y = 0; y < height; ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const Point& a = polygon[i];
      const Point& b = polygon[(i + 1) % n];
      // Counting one end of an edge and not the other makes a vertex exactly on the row count
      // once. It also leaves out horizontal edges, which would divide by zero.
      if ((a.y <= cy) != (b.y <= cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // Crossings at 2.2 and 5.7 fill pixels 2 to 5, whose centres run from 2.5 to 5.5.
      const int from = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
      const int to = std::min(width - 1, static_cast<int>(std::floor(crossings[k + 1] - 0.5)));
      for (int x = from; x <= to; ++x) grid[static_cast<std::size_t>(y) * width + x] = value;
    }
  }
}

}  // namespace worldgen
