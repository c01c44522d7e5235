/*
 * Turns a finished territory into the map picture in layers: land and borders over a sea
 * background, then the coastal rim, the sea links and the continent names. A later layer
 * overwrites an earlier one, so links cross the rim and names cover both. These three layers test
 * the owner grid before each pixel and leave land untouched, which keeps the black and white areas
 * as the territory defines them.
 */
#include "tools/worldgen/map_picture.h"

#include <algorithm>
#include <cmath>

#include "runtime/raster/text.h"
#include "tools/worldgen/board_rules.h"

namespace worldgen {

namespace {

// Distances in pixels from the nearest land pixel: up to 2.3 gets the near colour, up to 4.3 the
// far one.
constexpr double kRimNearWidth = 2.3, kRimFarWidth = 4.3;

void PaintRim(const Territory& t, rt::Bitmap& map) {
  // Rounds up to 5, so the square searched around each sea pixel holds every offset within the far
  // width. An offset of (2, 1) is 2.24 away and near, (3, 3) is 4.24 and far, (4, 2) is 4.47 and
  // stays plain sea.
  const int reach = static_cast<int>(std::ceil(kRimFarWidth));
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      if (t.owner[t.Index(x, y)]) continue;
      double nearest = 1e9;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
          if (t.OwnerAt(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy));
      if (nearest <= kRimNearWidth) {
        map.SetPixel(x, y, kRimNear);
      } else if (nearest <= kRimFarWidth) {
        map.SetPixel(x, y, kRimFar);
      }
    }
  }
}

void PaintSeaLinks(const Description& d, const Territory& t, rt::Bitmap& map) {
  for (const SeaLink& link : d.seaLinks) {
    // Advances for every pixel of the path, even those skipped on land, so the dot rhythm carries
    // on unbroken on the far shore.
    int step = 0;
    for (const auto& [x, y] : TracePath(link.path)) {
      // Dots of two pixels with gaps of two, and never on land.
      if (step++ % 4 < 2 && t.Inside(x, y) && !t.owner[t.Index(x, y)]) map.SetPixel(x, y, kSeaLinkColor);
    }
  }
}

void PaintContinentNames(const Description& d, const Territory& t, rt::Bitmap& map) {
  const rt::Font font{"Arial", 9, true};
  for (const ContinentName& name : d.continentNames) {
    if (name.text.empty()) continue;
    // Letters go onto a scratch layer first, because the text drawing knows nothing of land; the
    // copy below then lets only sea pixels through.
    rt::Bitmap layer(t.width, t.height, 0);
    // A little air between the capitals reads better on a busy map.
    const auto spaced = [&](const std::string& line) {
      return rt::TextWidth(font, line) + static_cast<int>(line.size()) - 1;
    };
    std::vector<std::string> lines;
    // A bar in the text starts a new line.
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
      // The given point is the top left of the whole block, and shorter lines are centred in it:
      // with a widest line of 50, a line of 30 starts 10 pixels in.
      int x = static_cast<int>(std::lround(name.at.x)) + (widest - spaced(line)) / 2;
      for (char c : line) {
        const std::string letter(1, c);
        rt::DrawText(layer, x, y, font, letter, kWhite);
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

std::vector<std::pair<int, int>> TracePath(const std::vector<Point>& path) {
  std::vector<std::pair<int, int>> pixels;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Point& a = path[i];
    const Point& b = path[i + 1];
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
    // Later segments skip their first point, which the previous segment has already added. From
    // (0, 0) to (10, 4) takes 10 steps and gives 11 pixels.
    for (int s = (i == 0 ? 0 : 1); s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      pixels.emplace_back(static_cast<int>(std::floor(a.x + (b.x - a.x) * t)),
                          static_cast<int>(std::floor(a.y + (b.y - a.y) * t)));
    }
  }
  return pixels;
}

rt::Bitmap PaintMap(const Description& description, const Territory& territory) {
  rt::Bitmap map(territory.width, territory.height, kSea);
  for (int y = 0; y < territory.height; ++y)
    for (int x = 0; x < territory.width; ++x)
      if (territory.owner[territory.Index(x, y)])
        map.SetPixel(x, y, territory.interior[territory.Index(x, y)] ? kWhite : kBlack);
  PaintRim(territory, map);
  PaintSeaLinks(description, territory, map);
  PaintContinentNames(description, territory, map);
  return map;
}

}  // namespace worldgen
