/*
 * Paints the shared motifs back to front: a filled shape first, then its details, then the outline
 * or rim that tidies the edges. Positions and sizes are fractions of the radius, size or box
 * passed in, so a motif scales without new numbers. The globe is the most layered: sea, land,
 * optional grid, rim and highlight, where the later layers use Glaze to tint what the earlier ones
 * left in the bitmap. Changing the order of the fills therefore changes the picture.
 */
#include "setup/art/motifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

constexpr rt::Color kFolderOutline = rt::Rgb(112, 80, 16);

// The continents as seen from above the Atlantic, in units of the globe's
// radius from its centre.
const std::vector<std::vector<Pt>> kContinents = {
    // North America
    {{-0.78, -0.50},
     {-0.55, -0.72},
     {-0.25, -0.80},
     {-0.02, -0.70},
     {0.02, -0.55},
     {-0.12, -0.45},
     {-0.20, -0.30},
     {-0.32, -0.18},
     {-0.40, -0.05},
     {-0.52, -0.08},
     {-0.60, -0.22},
     {-0.74, -0.28}},
    // South America
    {{-0.40, -0.02},
     {-0.28, 0.02},
     {-0.10, 0.12},
     {0.00, 0.25},
     {-0.08, 0.42},
     {-0.20, 0.62},
     {-0.30, 0.82},
     {-0.36, 0.62},
     {-0.42, 0.38},
     {-0.48, 0.15}},
    // Greenland
    {{-0.05, -0.95}, {0.15, -0.92}, {0.12, -0.80}, {-0.02, -0.76}},
    // Europe
    {{0.22, -0.72}, {0.40, -0.78}, {0.62, -0.66}, {0.58, -0.50}, {0.42, -0.44}, {0.30, -0.40}, {0.20, -0.50}},
    // Africa
    {{0.18, -0.32},
     {0.40, -0.36},
     {0.58, -0.26},
     {0.72, -0.06},
     {0.64, 0.12},
     {0.56, 0.40},
     {0.44, 0.62},
     {0.36, 0.48},
     {0.30, 0.22},
     {0.16, 0.04},
     {0.10, -0.16}},
};

// Because y grows downwards, a positive angle turns clockwise on screen: a quarter turn takes a
// point 1 right of the centre to 1 below it.
std::vector<Pt> Turned(const std::vector<Pt>& points, Pt centre, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<Pt> turned;
  for (const Pt& p : points) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    turned.push_back({centre.x + dx * c - dy * s, centre.y + dx * s + dy * c});
  }
  return turned;
}

// A closed curve through the points (Catmull-Rom), so the coasts come out round.
std::vector<Pt> Smoothed(const std::vector<Pt>& points) {
  constexpr int kSteps = 6;
  std::vector<Pt> curve;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: for i = 0
    // this is the last point. An empty list never enters the loop, so there is no division by
    // zero.
    const Pt& p0 = points[(i + n - 1) % n];
    const Pt& p1 = points[i];
    const Pt& p2 = points[(i + 1) % n];
    const Pt& p3 = points[(i + 2) % n];
    // Step 0 gives p1 itself and t = 1 is left out, since the next segment starts there; 12 points
    // become 72 with none doubled.
    for (int step = 0; step < kSteps; ++step) {
      const double t = static_cast<double>(step) / kSteps, t2 = t * t, t3 = t2 * t;
      auto along = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
      };
      curve.push_back({along(p0.x, p1.x, p2.x, p3.x), along(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return curve;
}

}  // namespace

// The paint holds a reference to the canvas and reads the pixel when it is called, not when it is
// made. The canvas must outlive it, and glazes laid over each other add up.
Paint Glaze(const Canvas& canvas, rt::Color color, double strength) {
  return [&canvas, color, strength](double x, double y) {
    // Design coordinates become bitmap ones here: at step 2, x = 10.75 reads column 21.
    const int k = canvas.Step();
    return Mix(canvas.Bitmap().GetPixel(static_cast<int>(x * k), static_cast<int>(y * k)), color, strength);
  };
}

void DrawGlobe(Canvas& canvas, double cx, double cy, double r, bool grid) {
  // The box leaves a margin for soft edges. Rounding down moves its start by less than 1, and the
  // 3 in the width makes up for that: cx = 59.5, r = 42 gives 16 to 103 around a disc from 17.5 to
  // 101.5.
  const int bx = static_cast<int>(std::floor(cx - r - 1)), by = static_cast<int>(std::floor(cy - r - 1));
  const int bw = static_cast<int>(std::ceil(2 * r + 3));
  // Light falls from the top left: the farther from there, the darker.
  auto shade = [=](double x, double y) {
    // The light point lies about 0.6 r from the centre, so the far rim is 1.6 r away and reaches
    // about 0.92, just short of the darkest colour.
    return std::min(1.0, std::hypot(x - (cx - 0.4 * r), y - (cy - 0.45 * r)) / (1.75 * r));
  };
  const Inside disc = InEllipse(cx, cy, r, r);
  canvas.Fill(disc, bx, by, bw, bw, [=](double x, double y) {
    return Mix(rt::Rgb(110, 190, 250), rt::Rgb(6, 36, 120), shade(x, y));
  });
  for (const auto& continent : kContinents) {
    std::vector<Pt> points;
    for (const Pt& p : Smoothed(continent)) points.push_back({cx + p.x * r, cy + p.y * r});
    // The disc test cuts off any coast that would pass the rim. Land uses the same shade as the
    // sea, so the light agrees across both.
    canvas.Fill(Both(InPolygon(points), disc), bx, by, bw, bw, [=](double x, double y) {
      return Mix(rt::Rgb(160, 222, 110), rt::Rgb(20, 96, 40), shade(x, y));
    });
  }
  if (grid) {
    // Seen from a little above the equator: the parallels' near halves bend down.
    const double tilt = 0.32;
    const Paint line = Glaze(canvas, rt::Rgb(255, 255, 255), 0.28);
    for (double degrees : {-50.0, -25.0, 0.0, 25.0, 50.0}) {
      const double phi = degrees * std::numbers::pi / 180;
      // Minus sine puts northern parallels higher up. For 50 degrees and r = 42 the centre is
      // about 30.5 above cy, with rx about 27 and ry about 8.5; the rectangle starting at yc keeps
      // just the lower, near half.
      const double yc = cy - r * std::sin(phi) * std::cos(tilt);
      const double rx = r * std::cos(phi), ry = r * std::cos(phi) * std::sin(tilt);
      canvas.Fill(Both(Both(InRing(cx, yc, rx, ry, 0.8), InRect(cx - r, yc, 2 * r, r)), disc), bx, by, bw, bw,
                  line);
    }
    for (double degrees : {-60.0, -30.0, 30.0, 60.0}) {
      // The sign of the angle picks the side and its sine the bulge: 30 degrees at r = 42 gives rx
      // = 21. The middle meridian would have no width as an ellipse, so it is drawn as a straight
      // bar below.
      const double rx = r * std::abs(std::sin(degrees * std::numbers::pi / 180));
      const Inside half = degrees < 0 ? InRect(cx - r, cy - r, r, 2 * r) : InRect(cx, cy - r, r, 2 * r);
      canvas.Fill(Both(Both(InRing(cx, cy, rx, r, 0.8), half), disc), bx, by, bw, bw, line);
    }
    canvas.Fill(Both(InRect(cx - 0.4, cy - r, 0.8, 2 * r), disc), bx, by, bw, bw, line);
  }
  // The rim darkens and a soft highlight sits where the light falls.
  canvas.Fill(InRing(cx, cy, r - 0.6, r - 0.6, 1.2), bx, by, bw, bw, Glaze(canvas, rt::Rgb(0, 16, 64), 0.45));
  // The ellipses are nested, so the innermost area is glazed three times and ends about 27% white,
  // fading outwards in steps.
  for (double size : {1.0, 0.75, 0.5})
    canvas.Fill(InEllipse(cx - 0.36 * r, cy - 0.42 * r, 0.30 * r * size, 0.20 * r * size), bx, by, bw, bw,
                Glaze(canvas, rt::Rgb(255, 255, 255), 0.10));
}

void DrawDiskette(Canvas& canvas, double x, double y, double size, rt::Color body) {
  const double s = size;
  const std::vector<Pt> outline = {
      {x, y}, {x + s * 0.88, y}, {x + s, y + s * 0.12}, {x + s, y + s}, {x, y + s}};
  canvas.Polygon(outline, body);
  // The metal shutter with its window, and the label.
  canvas.Fill(InRect(x + s * 0.25, y, s * 0.5, s * 0.38), rt::Rgb(206, 208, 214));
  canvas.Fill(InRect(x + s * 0.25, y + s * 0.34, s * 0.5, s * 0.04), rt::Rgb(150, 152, 160));
  canvas.Fill(InRect(x + s * 0.56, y + s * 0.06, s * 0.1, s * 0.24), Mix(body, rt::Rgb(0, 0, 0), 0.6));
  canvas.Fill(InRect(x + s * 0.14, y + s * 0.52, s * 0.72, s * 0.48), rt::Rgb(250, 250, 250));
  // At size 24 the computed thickness is 0.96, so the minimum keeps the writing at a full pixel.
  for (double line : {0.66, 0.80})
    canvas.Fill(InRect(x + s * 0.22, y + s * line, s * 0.56, std::max(1.0, s * 0.04)), rt::Rgb(96, 120, 200));
  // Drawn last because the shutter and the label reach the body's edges and would otherwise cover
  // the outline.
  canvas.Outline(outline, 1, Mix(body, rt::Rgb(0, 0, 0), 0.55));
}

void DrawFolderBack(Canvas& canvas, double x, double y, double w, double h) {
  // The back stops at 90% of the width, while the front flap's top edge runs to the full width,
  // which makes the folder look open.
  const std::vector<Pt> back = {{x, y + h * 0.08},
                                {x + w * 0.05, y},
                                {x + w * 0.34, y},
                                {x + w * 0.40, y + h * 0.16},
                                {x + w * 0.90, y + h * 0.16},
                                {x + w * 0.90, y + h},
                                {x, y + h}};
  canvas.Polygon(back, [=](double, double py) {
    return Mix(rt::Rgb(232, 184, 70), rt::Rgb(176, 128, 30), (py - y) / h);
  });
  canvas.Outline(back, 1, kFolderOutline);
}

void DrawFolderFront(Canvas& canvas, double x, double y, double w, double h) {
  const std::vector<Pt> front = {
      {x + w * 0.14, y + h * 0.40}, {x + w, y + h * 0.40}, {x + w * 0.88, y + h}, {x, y + h}};
  canvas.Polygon(front, [=](double, double py) {
    // The flap starts at 40% of the height, so the gradient is measured from there and runs from 0
    // at its top edge to 1 at the bottom.
    return Mix(rt::Rgb(255, 238, 160), rt::Rgb(244, 196, 72), (py - y - h * 0.4) / (h * 0.6));
  });
  canvas.Outline(front, 1, kFolderOutline);
}

void DrawSheet(Canvas& canvas, double cx, double cy, double w, double h, double angle) {
  const Pt centre{cx, cy};
  const std::vector<Pt> sheet = Turned({{cx - w / 2, cy - h / 2},
                                        {cx + w / 2, cy - h / 2},
                                        {cx + w / 2, cy + h / 2},
                                        {cx - w / 2, cy + h / 2}},
                                       centre, angle);
  canvas.Polygon(sheet, rt::Rgb(255, 255, 255));
  for (int i = 0; i < 4; ++i) {
    // For h = 20 the lines lie 4.8, 8.4, 12 and 15.6 below the top edge. They are laid out upright
    // and then turned about the sheet's own centre, so they stay in place on the paper at any
    // angle.
    const double ly = cy - h / 2 + h * (0.24 + 0.18 * i);
    const double right = i == 3 ? cx + w * 0.05 : cx + w / 2 - w * 0.2;
    const auto line = Turned({{cx - w / 2 + w * 0.2, ly}, {right, ly}}, centre, angle);
    canvas.Line(line[0], line[1], 1, rt::Rgb(120, 128, 168));
  }
  canvas.Outline(sheet, 1, rt::Rgb(80, 80, 88));
}

void DrawTick(Canvas& canvas, double x, double y, double size) {
  const Pt a{x + size * 0.12, y + size * 0.55}, b{x + size * 0.40, y + size * 0.84},
      c{x + size * 0.88, y + size * 0.16};
  // Both white strokes go down before the green ones; finishing one stroke at a time would lay the
  // second's white rim over the first's green at the corner b. The rim is 0.07 of the size on each
  // side, about 1.3 pixels at size 18.
  canvas.Line(a, b, size * 0.34, rt::Rgb(255, 255, 255));
  canvas.Line(b, c, size * 0.34, rt::Rgb(255, 255, 255));
  canvas.Line(a, b, size * 0.2, rt::Rgb(0, 150, 40));
  canvas.Line(b, c, size * 0.2, rt::Rgb(0, 150, 40));
}

}  // namespace setup::art
