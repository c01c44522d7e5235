/*
 * Works out the owner of each map pixel and which land pixels are white inside or black border.
 * Landmass outlines are first filled into two side grids, continent bits and island numbers, and
 * the nearest-seed search turns those into owners. For the design map, tidying then moves
 * fragments and fills small lakes before borders and contacts are read off, since both depend on
 * final owners. The dense build repeats the filling and the search at a higher resolution, then
 * lets the finished design map overrule stray owners. All grids are stored row by row and
 * addressed through Territory::Index.
 */
#include "tools/worldgen/territory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/shapes.h"

namespace worldgen {

namespace {

// Noise channels of the border warp; the coasts take theirs from their outline.
constexpr std::uint32_t kWarpX = 7001, kWarpY = 7002;
constexpr int kSmallFragment = 30;  // pixels; fragments below this are never kept on their own
// Enclosed water of fewer pixels than this becomes land.
constexpr int kSmallLake = 80;
// White patches of fewer pixels than this turn black.
constexpr int kCrumb = 8;

constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

// Ties the noise to the first outline point and the island number rather than to the place in the
// list, so reordering landmasses leaves their coasts alone, while moving the first point reshapes
// the whole coast. Point (10, 20) on no island gives 79190 + 2094580 = 2173770. The outline must
// not be empty.
std::uint32_t ChannelOf(const Landmass& land) {
  const Point& p = land.outline.front();
  return static_cast<std::uint32_t>(std::lround(p.x) * 7919 + std::lround(p.y) * 104729 + land.island * 31);
}

// The 4-connected components of the pixels for which `same(a, b)` holds between neighbours.
template <class Member, class Same>
std::vector<std::vector<std::size_t>> Components(const Territory& t, Member member, Same same) {
  std::vector<std::uint8_t> seen(t.owner.size(), 0);
  std::vector<std::vector<std::size_t>> components;
  // An explicit stack instead of recursion, because the sea can be one component of a great many
  // pixels.
  std::vector<std::size_t> stack;
  for (std::size_t start = 0; start < t.owner.size(); ++start) {
    if (seen[start] || !member(start)) continue;
    components.emplace_back();
    std::vector<std::size_t>& component = components.back();
    // Pixels are marked when pushed, not when popped, so none enters the stack twice. A component
    // therefore has at least its start pixel, and callers may use front() freely.
    seen[start] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::size_t p = stack.back();
      stack.pop_back();
      component.push_back(p);
      const int x = static_cast<int>(p % t.width), y = static_cast<int>(p / t.width);
      for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx[d], ny = y + kDy[d];
        if (!t.Inside(nx, ny)) continue;
        const std::size_t q = t.Index(nx, ny);
        if (!seen[q] && member(q) && same(p, q)) seen[q] = 1, stack.push_back(q);
      }
    }
  }
  return components;
}

// For a set of pixels, how often each owner borders it from outside (index 0: sea).
std::vector<int> SurroundingOwners(const Territory& t, const std::vector<std::size_t>& pixels, int self) {
  // Index 0 is the sea and 1 to 42 are the countries. Pixel sides are counted, so a neighbour
  // touching the set on two sides counts twice, and sides on the map's edge count as sea.
  std::vector<int> counts(43, 0);
  for (std::size_t p : pixels) {
    const int x = static_cast<int>(p % t.width), y = static_cast<int>(p / t.width);
    for (int d = 0; d < 4; ++d) {
      const int other = t.OwnerAt(x + kDx[d], y + kDy[d]);
      if (other != self) ++counts[other];
    }
  }
  return counts;
}

// Sets bit k - 1 in continents for each continent k a landmass may belong to, and the country
// number in island for land given outright to one country. Pixels left at 0 in both grids are sea.
void FillLand(const Description& d, Territory& t, std::vector<std::uint8_t>& continents,
              std::vector<std::int8_t>& island, int step = 1) {
  std::vector<std::uint8_t> grid(t.owner.size());
  // Water comes last so that it cuts through every landmass it lies on.
  std::vector<const Landmass*> order;
  for (const Landmass& land : d.landmasses)
    if (!land.water) order.push_back(&land);
  for (const Landmass& land : d.landmasses)
    if (land.water) order.push_back(&land);
  for (const Landmass* landmass : order) {
    const Landmass& land = *landmass;
    // A negative roughness means the description's general value; zero is a real setting and keeps
    // the coast smooth.
    const double roughness = land.roughness >= 0 ? land.roughness : d.coastRoughness;
    std::vector<Point> outline = Roughen(SmoothClosedCurve(land.outline), roughness, ChannelOf(land));
    // Scaling comes after the roughening, so every step shows the same coast, only sampled more
    // finely.
    for (Point& p : outline) p = {p.x * step, p.y * step};
    // The grid is shared by all landmasses and would otherwise still hold the previous shape.
    std::fill(grid.begin(), grid.end(), 0);
    FillPolygon(outline, t.width, t.height, grid, 1);
    std::uint8_t bits = 0;
    // Continents 1 and 3 give 1 | 4 = 5.
    for (int k : land.continents) bits |= static_cast<std::uint8_t>(1 << (k - 1));
    for (std::size_t p = 0; p < grid.size(); ++p) {
      if (!grid[p]) continue;
      if (land.water) {
        continents[p] = 0, island[p] = 0;
      } else if (land.island) {
        // Where islands overlap, the one listed first keeps the pixel.
        if (!island[p]) island[p] = static_cast<std::int8_t>(land.island);
      } else {
        // Overlapping landmasses pool their continents, so the countries of both compete for the
        // shared pixels.
        continents[p] |= bits;
      }
    }
  }
}

// At a step above 1 each pixel stands for the design point under its centre.
void AssignCountries(const Description& d, Territory& t, const std::vector<std::uint8_t>& continents,
                     const std::vector<std::int8_t>& island, int step = 1) {
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const std::size_t p = t.Index(x, y);
      // An island number settles the owner without any seeds, even where a continent's land lies
      // under it.
      if (island[p]) {
        t.owner[p] = island[p];
        continue;
      }
      if (!continents[p]) continue;
      // At step 2, pixels 0 and 1 become -0.25 and 0.25, either side of design pixel 0, so the
      // noise and distances match the design's.
      const double nx = step == 1 ? x : (x + 0.5) / step - 0.5, ny = step == 1 ? y : (y + 0.5) / step - 0.5;
      // Shifting the point that is measured, not the seeds, makes the borders wander instead of
      // running straight.
      const double qx = nx + 0.5 + d.borderRoughness * FractalNoise(nx, ny, 22, kWarpX);
      const double qy = ny + 0.5 + d.borderRoughness * FractalNoise(nx, ny, 22, kWarpY);
      double best = std::numeric_limits<double>::max();
      int bestCountry = 0;
      for (int c = 1; c <= 42; ++c) {
        if (!(continents[p] & (1 << (ContinentOf(c) - 1)))) continue;
        const CountryDescription& country = d.countries[c - 1];
        for (const Point& seed : country.seeds) {
          // Weight extends a country's reach: a seed 14 away with weight 5 scores 9 and beats one
          // 10 away with weight 0. On a tie the lower country number stays, as the test below is
          // strict.
          const double distance = std::hypot(qx - seed.x, qy - seed.y) - country.weight;
          if (distance < best) best = distance, bestCountry = c;
        }
      }
      t.owner[p] = static_cast<std::int8_t>(bestCountry);
    }
  }
}

// Fragments of a country cut off from its main body go to the country around
// them, or to the sea when they are tiny offshore crumbs; tiny lakes fill up.
void Tidy(const Description& d, Territory& t) {
  std::vector<bool> islandCountry(43, false);
  // Mainland entries carry island 0 and only write false to the unused slot 0.
  for (const Landmass& land : d.landmasses) islandCountry[land.island] = land.island != 0;
  // A moved fragment may join another or gain a new neighbour, so the components are found afresh
  // each pass, until nothing changes or six passes are done.
  for (int pass = 0; pass < 6; ++pass) {
    bool changed = false;
    auto parts = Components(
        t, [&](std::size_t p) { return t.owner[p] != 0; },
        [&](std::size_t p, std::size_t q) { return t.owner[p] == t.owner[q]; });
    std::vector<std::size_t> largest(43, 0);
    for (const auto& part : parts) {
      const int c = t.owner[part.front()];
      largest[c] = std::max(largest[c], part.size());
    }
    for (const auto& part : parts) {
      const int c = t.owner[part.front()];
      // Parts that tie for the largest size all stay.
      if (part.size() == largest[c]) continue;
      const std::vector<int> around = SurroundingOwners(t, part, c);
      // Starts past index 0, so a fragment goes to the land it touches most even if it borders
      // more sea. With no land beside it, a small one becomes sea, unless its country has an
      // island; others stay.
      const auto land = std::max_element(around.begin() + 1, around.end());
      int to = c;
      if (*land > 0) {
        to = static_cast<int>(land - around.begin());
      } else if (part.size() < kSmallFragment && !islandCountry[c]) {
        to = 0;
      }
      if (to == c) continue;
      for (std::size_t p : part) t.owner[p] = static_cast<std::int8_t>(to);
      changed = true;
    }
    if (!changed) break;
  }
  // Runs after the fragments have settled, so that it sees the final coastline.
  auto lakes = Components(
      t, [&](std::size_t p) { return t.owner[p] == 0; }, [](std::size_t, std::size_t) { return true; });
  for (const auto& lake : lakes) {
    if (lake.size() >= kSmallLake) continue;
    bool open = false;
    for (std::size_t p : lake) {
      const int x = static_cast<int>(p % t.width), y = static_cast<int>(p / t.width);
      open = open || x == 0 || y == 0 || x == t.width - 1 || y == t.height - 1;
    }
    // Water touching the map's edge counts as open sea, however small.
    if (open) continue;
    const std::vector<int> around = SurroundingOwners(t, lake, 0);
    // A closed lake has only land around it, so the maximum is always a real country, the one with
    // the longest shore.
    const int to = static_cast<int>(std::max_element(around.begin() + 1, around.end()) - around.begin());
    for (std::size_t p : lake) t.owner[p] = static_cast<std::int8_t>(to);
  }
}

void DrawBorders(Territory& t) {
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const int c = t.owner[t.Index(x, y)];
      if (!c) continue;
      bool border = false;
      // Coasts are tested on all four sides. Land at the map's edge gets a border too, since
      // OwnerAt gives 0 outside.
      for (int d = 0; d < 4; ++d) border = border || t.OwnerAt(x + kDx[d], y + kDy[d]) == 0;
      // One side of a land border is enough for a line one pixel wide.
      border = border || t.OwnerAt(x + 1, y) != c || t.OwnerAt(x, y + 1) != c;
      t.interior[t.Index(x, y)] = border ? 0 : 1;
    }
  }
  // Specks of white left between borders turn black; their owner does not change.
  auto crumbs = Components(
      t, [&](std::size_t p) { return t.interior[p] != 0; },
      [&](std::size_t p, std::size_t q) { return t.owner[p] == t.owner[q]; });
  for (const auto& crumb : crumbs)
    if (crumb.size() < kCrumb)
      for (std::size_t p : crumb) t.interior[p] = 0;
}

void CountContacts(Territory& t) {
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const int a = t.owner[t.Index(x, y)];
      if (!a) continue;
      // Looking only right and down meets each pair of neighbouring pixels once, so the count is
      // the contact's length in pixel sides.
      for (const int b : {t.OwnerAt(x + 1, y), t.OwnerAt(x, y + 1)})
        if (b && b != a) ++t.contacts[{std::min(a, b), std::max(a, b)}];
    }
  }
}

}  // namespace

// Expects the finished design map of the same description. It neither tidies nor counts contacts,
// so contacts stays empty here.
Territory BuildDenseTerritory(const Description& description, const Territory& design, int step) {
  Territory t;
  t.width = design.width * step;
  t.height = design.height * step;
  const std::size_t size = static_cast<std::size_t>(t.width) * t.height;
  t.owner.assign(size, 0);
  t.interior.assign(size, 0);
  std::vector<std::uint8_t> continents(size, 0);
  std::vector<std::int8_t> island(size, 0);
  FillLand(description, t, continents, island, step);
  AssignCountries(description, t, continents, island, step);
  // The design's tidying stands: a pixel keeps its own owner only where that
  // owner holds the design pixel under it or one beside it.
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const int dx = x / step, dy = y / step;
      std::int8_t& owner = t.owner[t.Index(x, y)];
      const int under = design.OwnerAt(dx, dy);
      if (owner == under) continue;
      bool near = false;
      for (int j = -1; j <= 1 && !near; ++j)
        for (int i = -1; i <= 1 && !near; ++i)
          near = design.Inside(dx + i, dy + j) && design.OwnerAt(dx + i, dy + j) == owner;
      if (!near) owner = static_cast<std::int8_t>(under);
    }
  }
  // Borders a design pixel wide, on the same sides as the design's.
  for (int y = 0; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      const int c = t.owner[t.Index(x, y)];
      if (!c) continue;
      bool border = false;
      // Looking up to step pixels away makes the line that thick: at step 2, the last two columns
      // before a neighbour on the right turn black.
      for (int r = 1; r <= step && !border; ++r) {
        for (int d = 0; d < 4; ++d) border = border || t.OwnerAt(x + kDx[d] * r, y + kDy[d] * r) == 0;
        border = border || t.OwnerAt(x + r, y) != c || t.OwnerAt(x, y + r) != c;
      }
      t.interior[t.Index(x, y)] = border ? 0 : 1;
    }
  }
  return t;
}

// Width and height are in the description's own units, one pixel each. Borders and contacts must
// follow Tidy, or they would describe owners that it then changes.
Territory BuildTerritory(const Description& description, int width, int height) {
  Territory t;
  t.width = width;
  t.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * height;
  t.owner.assign(size, 0);
  t.interior.assign(size, 0);
  std::vector<std::uint8_t> continents(size, 0);
  std::vector<std::int8_t> island(size, 0);
  FillLand(description, t, continents, island);
  AssignCountries(description, t, continents, island);
  Tidy(description, t);
  DrawBorders(t);
  CountContacts(t);
  return t;
}

}  // namespace worldgen
