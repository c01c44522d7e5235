/*
 * Paints a territory as the map picture, one layer over another: flat sea, black and white land,
 * the coastal rim, the sea links and the continent names. The three later layers test the owner
 * grid before setting a pixel, so they change sea and leave land alone. Their order matters,
 * because the rim would otherwise cover the dots and letters that cross it. Widths and text
 * positions are in design pixels and are scaled by the step, which must be the one the territory
 * was built with.
 */
#include "tools/worldgen/map_picture.h"

#include <algorithm>
#include <cmath>

#include "runtime/raster/scaled.h"
#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"

namespace worldgen {

namespace {

// Distances from a sea pixel to the nearest land pixel, in design pixels. Off a straight coast at
// step 1, pixels 1 and 2 away get the near colour, 3 and 4 the far one; a diagonal offset of (2,
// 1), about 2.24, is still near.
constexpr double kRimNearWidth = 2.3, kRimFarWidth = 4.3;

// Which design pixels lie within `reach` design pixels of land, so that the
// open sea of a dense map is not searched pixel by pixel.
std::vector<std::uint8_t> NearLand(const Territory& t, int step, int reach) {
  const int w = t.width / step, h = t.height / step;
  // One cell for each step x step block; a single land pixel makes the whole cell land.
  std::vector<std::uint8_t> land(static_cast<std::size_t>(w) * h, 0), near(land.size(), 0);
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (t.owner[t.Index(x, y)] && x / step < w && y / step < h) land[(y / step) * w + x / step] = 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!land[y * w + x]) continue;
      // Marks a square, which reaches further at its corners than a circle would. That is enough
      // for a first sieve, since PaintRim measures the real distance.
      for (int j = std::max(0, y - reach); j <= std::min(h - 1, y + reach); ++j)
        for (int i = std::max(0, x - reach); i <= std::min(w - 1, x + reach); ++i) near[j * w + i] = 1;
    }
  return near;
}

void PaintRim(const Territory& t, rt::Bitmap& map, int step) {
  // The search radius in picture pixels, rounded up: 5 at step 1, 9 at step 2.
  const int reach = static_cast<int>(std::ceil(kRimFarWidth * step));
  // Stays empty at step 1, where the sieve is skipped, so the step test below must come before the
  // lookup. The extra cell leaves room for where a pixel lies inside its cell.
  const std::vector<std::uint8_t> near =
      step == 1 ? std::vector<std::uint8_t>()
                : NearLand(t, step, static_cast<int>(std::ceil(kRimFarWidth)) + 1);
  const int designWidth = t.width / step;
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      if (t.owner[t.Index(x, y)]) continue;
      if (step > 1 && (x / step >= designWidth || !near[(y / step) * designWidth + x / step])) continue;
      // Keeps this value when no land is in reach, and the pixel then stays plain sea.
      double nearest = 1e9;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
          if (t.OwnerAt(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy) / step);
      if (nearest <= kRimNearWidth) {
        map.SetPixel(x, y, kRimNear);
      } else if (nearest <= kRimFarWidth) {
        map.SetPixel(x, y, kRimFar);
      }
    }
  }
}

void PaintSeaLinks(const Description& d, const Territory& t, rt::Bitmap& map, int density) {
  for (const SeaLink& link : d.seaLinks) {
    // Counts pixels along the path, not the scale. It advances over land too, so an island in the
    // way does not shift the dots behind it. At density 2, four pixels are drawn and four skipped.
    int step = 0;
    std::vector<Point> path = link.path;
    for (Point& p : path) p = {p.x * density, p.y * density};
    for (const auto& [x, y] : TracePath(path)) {
      // Dots of two pixels with gaps of two, and never on land; as thick as a design pixel.
      if (step++ % (4 * density) >= 2 * density) continue;
      for (int j = 0; j < density; ++j)
        for (int i = 0; i < density; ++i) {
          // Centres the square on the path: offsets run from -1 to 1 at density 3, and from 0 to 1
          // at density 2.
          const int px = x + i - (density - 1) / 2, py = y + j - (density - 1) / 2;
          if (t.Inside(px, py) && !t.owner[t.Index(px, py)]) map.SetPixel(px, py, kSeaLinkColor);
        }
    }
  }
}

void PaintContinentNames(const Description& d, const Territory& t, rt::Bitmap& map, int step) {
  const rt::Font font{"Arial", 9, true};
  for (const ContinentName& name : d.continentNames) {
    if (name.text.empty()) continue;
    // Each name gets its own layer, so that only its pure white pixels over sea are copied to the
    // map and letters stop at the coast.
    rt::Bitmap layer(t.width, t.height, 0);
    // A little air between the capitals reads better on a busy map.
    const auto spaced = [&](const std::string& line) {
      return rt::TextWidth(font, line) + static_cast<int>(line.size()) - 1;
    };
    std::vector<std::string> lines;
    // Splits the text at each bar, so "AB|CD" gives two lines; text without one stays a single
    // line.
    for (std::size_t from = 0;;) {
      const std::size_t bar = name.text.find('|', from);
      lines.push_back(name.text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, spaced(line));
    int y = static_cast<int>(std::lround(name.at.y));
    for (const std::string& line : lines) {
      // The given x is the left edge of the widest line, and shorter ones are centred under it: 40
      // wide in 60 starts 10 further right.
      int x = static_cast<int>(std::lround(name.at.x)) + (widest - spaced(line)) / 2;
      for (char c : line) {
        const std::string letter(1, c);
        rt::DrawTextAtScale(layer, step, x, y, font, letter, kWhite);
        x += rt::TextWidth(font, letter) + 1;
      }
      y += rt::TextHeight(font) - 2;
    }
    for (int py = 0; py < t.height; ++py)
      for (int px = 0; px < t.width; ++px)
        if (layer.GetPixel(px, py) == kWhite && !t.owner[t.Index(px, py)])
          map.SetPixel(px, py, kContinentNameColor);
  }
}

}  // namespace

// Samples each segment in as many steps as its longer axis needs, so neighbours differ by at most
// one pixel each way: (0,0) to (4,2) gives (0,0), (1,0), (2,1), (3,1), (4,2). Fewer than two
// points give an empty list.
std::vector<std::pair<int, int>> TracePath(const std::vector<Point>& path) {
  std::vector<std::pair<int, int>> pixels;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Point& a = path[i];
    const Point& b = path[i + 1];
    // At least one step, so that two equal points do not divide by zero.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
    // Later segments skip their first sample, which the previous segment already added as its end.
    for (int s = (i == 0 ? 0 : 1); s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      pixels.emplace_back(static_cast<int>(std::floor(a.x + (b.x - a.x) * t)),
                          static_cast<int>(std::floor(a.y + (b.y - a.y) * t)));
    }
  }
  return pixels;
}

rt::Bitmap PaintMap(const Description& description, const Territory& territory, int step) {
  rt::Bitmap map(territory.width, territory.height, kSea);
  for (int y = 0; y < territory.height; ++y)
    for (int x = 0; x < territory.width; ++x)
      if (territory.owner[territory.Index(x, y)])
        map.SetPixel(x, y, territory.interior[territory.Index(x, y)] ? kWhite : kBlack);
  PaintRim(territory, map, step);
  PaintSeaLinks(description, territory, map, step);
  PaintContinentNames(description, territory, map, step);
  return map;
}

}  // namespace worldgen
