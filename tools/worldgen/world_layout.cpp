/*
 * Turns a finished territory and its description into the 42 country records and the mask sheet.
 * LayOut first derives the neighbour lists, then fixes each country's label and map rectangle from
 * the box around its white inside, and last hands the records to Pack, which needs those
 * rectangles to place the silhouettes on the sheet. Problems are added to the caller's list rather
 * than thrown, and a layout is returned in any case, so the caller has to look at that list.
 */
#include "tools/worldgen/world_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "tools/worldgen/board_rules.h"

namespace worldgen {

namespace {

// "world.txt:57: country 5 (Lake Orvane)": where to look in the description.
std::string Who(const Description& d, int c) {
  const CountryDescription& country = d.countries[c - 1];
  return d.source + ":" + std::to_string(country.line) + ": country " + std::to_string(c) + " (" +
         country.name + ")";
}

std::string Name(const Description& d, int c) {
  return "country " + std::to_string(c) + " (" + d.countries[c - 1].name + ")";
}

// Smallest rectangle around the added points. The extreme start values make the first Add set all
// four sides; Empty relies on coordinates not being negative.
struct Box {
  int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
  int right = -1, bottom = -1;  // inclusive
  void Add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  bool Empty() const { return right < 0; }
};

Box InteriorBox(const Territory& t, int c) {
  Box box;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (t.InteriorOf(x, y, c)) box.Add(x, y);
  return box;
}

// The spot for the count where the widest count fits with the most room
// around it (up to a few pixels), nearest the middle of the country.
Point PlaceLabel(const Description& d, const Territory& t, int c, const Box& box,
                 std::vector<std::string>& problems) {
  const rt::Rect cell = LabelCell(0, 0);
  const int w = box.right - box.left + 1, h = box.bottom - box.top + 1;
  std::vector<int> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0);  // summed-area table
  // at(x, y) holds the number of the country's white pixels in the first x columns and y rows of
  // the box; the additional row and column of zeros spare the edges a special case.
  const auto at = [&](int x, int y) -> int& { return sum[static_cast<std::size_t>(y) * (w + 1) + x]; };
  double cx = 0, cy = 0, n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool in = t.InteriorOf(box.left + x, box.top + y, c);
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (in ? 1 : 0);
      if (in) cx += box.left + x, cy += box.top + y, n += 1;
    }
  // n can't be zero, because LayOut skips countries whose box is empty.
  cx /= n, cy /= n;
  // Four lookups count the white pixels of a rectangle, which is filled if the count equals its
  // area: for columns 2 to 4 and rows 1 to 2, at(5, 3) - at(2, 3) - at(5, 1) + at(2, 1) must be 6.
  // The bounds test comes first because a margin can reach outside the box.
  const auto filled = [&](int x0, int y0, int x1, int y1) {  // box-relative, exclusive ends
    if (x0 < 0 || y0 < 0 || x1 > w || y1 > h) return false;
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == (x1 - x0) * (y1 - y0);
  };
  // A wider margin beats a nearer spot: distance decides only among spots with the same margin,
  // and ties go to the first in reading order.
  for (int margin = 3; margin >= 0; --margin) {
    double best = std::numeric_limits<double>::max();
    Point spot{-1, -1};
    for (int y = 0; y + cell.height <= h; ++y)
      for (int x = 0; x + cell.width <= w; ++x) {
        if (!filled(x - margin, y - margin, x + cell.width + margin, y + cell.height + margin)) continue;
        const double dx = box.left + x + cell.width / 2.0 - cx, dy = box.top + y + cell.height / 2.0 - cy;
        const double distance = dx * dx + dy * dy;
        if (distance < best)
          best = distance, spot = {static_cast<double>(box.left + x), static_cast<double>(box.top + y)};
      }
    if (spot.x >= 0) return spot;
  }
  problems.push_back(Who(d, c) + " has no room for its count: it needs a white area of " +
                     std::to_string(cell.width) + " x " + std::to_string(cell.height) + " pixels");
  return {cx, cy};
}

void Pack(const Description& d, const Territory& t, std::vector<CountryRecord>& records, rt::Bitmap& mask,
          std::vector<std::string>& problems) {
  std::vector<int> order(42);
  std::iota(order.begin(), order.end(), 1);
  // Tallest first, then widest, so that a shelf wastes little height; equal sizes stay in country
  // order, which makes the result repeatable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const CountryRecord &ra = records[a - 1], &rb = records[b - 1];
    return ra.mapHeight != rb.mapHeight ? ra.mapHeight > rb.mapHeight : ra.mapWidth > rb.mapWidth;
  });
  // Shelves with a black gap of one pixel: the game's hit test also reads the
  // column right of a silhouette and the row below it, which must not be white.
  int x = 0, y = 0, shelf = 0;
  for (int c : order) {
    CountryRecord& r = records[c - 1];
    if (r.mapWidth == 0) continue;  // a country without land, already reported
    // Starts a new shelf below the tallest silhouette of the full one: after a shelf at y 0 of
    // height 60, the next begins at y 61.
    if (x > 0 && x + r.mapWidth > kMaskWidth) x = 0, y += shelf + 1, shelf = 0;
    if (r.mapWidth > kMaskWidth || y + r.mapHeight > kMaskHeight) {
      problems.push_back(Who(d, c) + " does not fit in the mask sheet any more; make countries smaller");
      return;
    }
    r.maskLeft = x, r.maskTop = y;
    // Only this country's inside turns white; other countries within the rectangle stay black.
    for (int sy = 0; sy < r.mapHeight; ++sy)
      for (int sx = 0; sx < r.mapWidth; ++sx)
        if (t.InteriorOf(r.mapLeft + sx, r.mapTop + sy, c)) mask.SetPixel(x + sx, y + sy, kWhite);
    x += r.mapWidth + 1;
    shelf = std::max(shelf, r.mapHeight);
  }
}

}  // namespace

std::vector<std::vector<int>> Neighbours(const Description& d, const Territory& t,
                                         std::vector<std::string>& problems) {
  std::vector<std::vector<int>> neighbours(43);
  const auto join = [&](int a, int b) {
    // Checking one side is enough, since both lists are extended together; a sea link between
    // countries already joined by land adds nothing.
    if (std::find(neighbours[a].begin(), neighbours[a].end(), b) != neighbours[a].end()) return;
    neighbours[a].push_back(b);
    neighbours[b].push_back(a);
  };
  for (const auto& [pair, length] : t.contacts) {
    if (length < kMinContact) {
      problems.push_back(Who(d, pair.first) + " and " + Name(d, pair.second) + " touch at a corner only (" +
                         std::to_string(length) +
                         " pixels): move a seed so that they share a clear border or none");
      continue;
    }
    join(pair.first, pair.second);
  }
  for (const SeaLink& link : d.seaLinks) join(link.a, link.b);
  for (auto& list : neighbours) std::sort(list.begin(), list.end());
  return neighbours;
}

Layout LayOut(const Description& d, const Territory& t, std::vector<std::string>& problems) {
  Layout layout;
  layout.records.resize(42);
  layout.mask = rt::Bitmap(kMaskWidth, kMaskHeight, kBlack);
  const std::vector<std::vector<int>> neighbours = Neighbours(d, t, problems);
  for (int c = 1; c <= 42; ++c) {
    const CountryDescription& country = d.countries[c - 1];
    CountryRecord& r = layout.records[c - 1];
    r.name = country.name;
    Box box = InteriorBox(t, c);
    if (box.Empty()) {
      problems.push_back(
          Who(d, c) +
          " has no land: an island too small for a white inside, or seeds where other countries win");
      continue;
    }
    Point label;
    if (country.label) {
      label = *country.label;
    } else if (IsSeaLabelled(c)) {
      problems.push_back(Who(d, c) + " writes its count on the sea and needs a label position");
    } else {
      label = PlaceLabel(d, t, c, box, problems);
    }
    r.labelX = static_cast<int>(std::lround(label.x));
    r.labelY = static_cast<int>(std::lround(label.y));
    // The rectangle must enclose a count written at sea. Right and Bottom are exclusive while Box
    // is inclusive, hence the - 1.
    if (IsSeaLabelled(c)) {
      const rt::Rect cell = LabelCell(r.labelX, r.labelY);
      box.Add(cell.left, cell.top);
      box.Add(cell.Right() - 1, cell.Bottom() - 1);
    }
    // Widens the box by grow and clips it to the map. Both ends are inclusive, so left 10 and
    // right 14 give a width of 5.
    const int left = std::max(0, box.left - country.grow), top = std::max(0, box.top - country.grow);
    const int right = std::min(t.width - 1, box.right + country.grow);
    const int bottom = std::min(t.height - 1, box.bottom + country.grow);
    r.mapLeft = left, r.mapTop = top, r.mapWidth = right - left + 1, r.mapHeight = bottom - top + 1;

    // The list is left out of the record, but the rectangle is already set, so Pack still handles
    // the country.
    if (neighbours[c].size() > kMaxNeighbours) {
      std::string list;
      for (int n : neighbours[c]) list += " " + std::to_string(n);
      problems.push_back(Who(d, c) + " has more than seven neighbours:" + list);
      continue;
    }
    std::copy(neighbours[c].begin(), neighbours[c].end(), r.neighbours.begin());
  }
  Pack(d, t, layout.records, layout.mask, problems);
  return layout;
}

}  // namespace worldgen
