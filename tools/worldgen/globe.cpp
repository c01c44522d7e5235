// The splash logo and the program icon: the game's own world on a globe, each
// continent in the colour of one army.

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/icon.h"
#include "tools/worldgen/pictures.h"

namespace worldgen {

namespace {

// North America red, South America green, Europe the Blue Army's cyan, Africa
// yellow, Asia purple, Australia grey.
constexpr std::array<rt::Color, 6> kContinentColors = {0x0000FF, 0x00FF00, 0xFFFF00,
                                                       0x00FFFF, 0xFF00FF, 0xC0C0C0};
constexpr rt::Color kOcean = rt::Rgb(0, 24, 150);
constexpr rt::Color kRim = rt::Rgb(170, 210, 255);
// The icon's globe leaves a little room in its square, and its rim is the
// outer part of the disc.
constexpr double kIconRadius = 0.94;
constexpr double kGlobeInside = 0.96;

// The part of the map that holds land.
constexpr double kLeft = 12, kTop = 52, kWidth = 730, kHeight = 472;

struct Rgbf {
  double r = 0, g = 0, b = 0;
};

int ContinentAt(const Territory& t, double u, double v) {
  // Every row of the globe shows the whole width of the map, so that all six
  // continents are in view.
  const double row = std::sqrt(std::max(0.0, 1 - v * v));
  const double across = std::clamp(u / std::max(row, 1e-9), -1.0, 1.0);
  const int x = static_cast<int>(kLeft + (across + 1) / 2 * kWidth);
  const int y = static_cast<int>(kTop + (std::clamp(v, -1.0, 1.0) + 1) / 2 * kHeight);
  const int owner = t.OwnerAt(x, y);
  return owner ? ContinentOf(owner) : 0;
}

Rgbf Sample(const Territory& t, double u, double v) {
  const int continent = ContinentAt(t, u, v);
  const rt::Color c = continent ? kContinentColors[continent - 1] : kOcean;
  // Light from the upper left.
  const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
  const double light = std::clamp(0.45 + 0.65 * (-0.45 * u - 0.55 * v + 0.70 * z), 0.25, 1.1);
  return {std::min(255.0, rt::RedOf(c) * light), std::min(255.0, rt::GreenOf(c) * light),
          std::min(255.0, rt::BlueOf(c) * light)};
}

// A width x height globe (design pixels) at `step` pixels a design pixel.
rt::Bitmap Globe(const Territory& t, int width, int height, rt::Color background, int step = 1) {
  rt::Bitmap out(width * step, height * step, background);
  const double cx = width / 2.0, cy = height / 2.0, rx = width / 2.0 - 1, ry = height / 2.0 - 1;
  constexpr int kSub = 4;
  for (int py = 0; py < out.Height(); ++py)
    for (int px = 0; px < out.Width(); ++px) {
      Rgbf sum;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const double u = ((px + (sx + 0.5) / kSub) / step - cx) / rx,
                       v = ((py + (sy + 0.5) / kSub) / step - cy) / ry;
          const double r2 = u * u + v * v;
          Rgbf c;
          if (r2 > 1) {
            c = {double(rt::RedOf(background)), double(rt::GreenOf(background)),
                 double(rt::BlueOf(background))};
          } else if (r2 > 0.96) {
            c = {double(rt::RedOf(kRim)), double(rt::GreenOf(kRim)), double(rt::BlueOf(kRim))};
          } else {
            c = Sample(t, u / 0.98, v / 0.98);
          }
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
      constexpr double n = kSub * kSub;
      out.SetPixel(px, py,
                   rt::Rgb(static_cast<int>(std::lround(sum.r / n)), static_cast<int>(std::lround(sum.g / n)),
                           static_cast<int>(std::lround(sum.b / n))));
    }
  return out;
}

}  // namespace

rt::Bitmap SplashLogo(const Territory& territory, int step) { return Globe(territory, 209, 191, kSea, step); }

rt::Bitmap ProgramIcon(const Territory& territory) { return Globe(territory, 32, 32, kSea); }

int IconContinentAt(const Territory& territory, double u, double v) {
  return ContinentAt(territory, u / kGlobeInside, v / kGlobeInside);
}

IconImage IconPicture(const Territory& territory, int size) {
  IconImage icon{rt::Bitmap(size, size, 0), std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size)};
  const double centre = size / 2.0, radius = size / 2.0 * kIconRadius;
  // Small icons are sampled more finely, so that their edge is smooth.
  const int sub = size <= 64 ? 8 : 4;
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      Rgbf sum;
      int covered = 0;
      for (int sy = 0; sy < sub; ++sy)
        for (int sx = 0; sx < sub; ++sx) {
          const double u = (px + (sx + 0.5) / sub - centre) / radius;
          const double v = (py + (sy + 0.5) / sub - centre) / radius;
          const double r2 = u * u + v * v;
          if (r2 > 1) continue;
          ++covered;
          const Rgbf c =
              r2 > kGlobeInside * kGlobeInside
                  ? Rgbf{double(rt::RedOf(kRim)), double(rt::GreenOf(kRim)), double(rt::BlueOf(kRim))}
                  : Sample(territory, u / kGlobeInside, v / kGlobeInside);
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
      const std::size_t i = static_cast<std::size_t>(py) * size + px;
      icon.alpha[i] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (sub * sub)));
      // The colour of the covered part only: a clear edge pixel keeps the globe's colour, not black.
      if (covered > 0)
        icon.bitmap.SetPixel(px, py,
                             rt::Rgb(static_cast<int>(std::lround(sum.r / covered)),
                                     static_cast<int>(std::lround(sum.g / covered)),
                                     static_cast<int>(std::lround(sum.b / covered))));
    }
  return icon;
}

}  // namespace worldgen
