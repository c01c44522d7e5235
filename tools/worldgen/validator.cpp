/*
 * Judges whether 42 country records, the map picture and the mask sheet fit together, and returns
 * each problem as a sentence. ValidateWorld works in two stages: picture sizes and record fields
 * come first, and a problem there ends the run, because the pixel checks index by those
 * rectangles. SilhouetteOwners then projects the silhouettes onto the map as one owner number per
 * pixel, and the region, click, zone and label checks read that array. All checks add to one
 * shared Report.
 */
#include "tools/worldgen/validator.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/worldgen/board_rules.h"
#include "tools/worldgen/map_picture.h"

namespace worldgen {

namespace {

// Gathers the sentences in the order they are found. It keeps only a reference to the records, so
// they must outlive it, and Who indexes with c - 1, so c must run from 1 to the number of records.
class Report {
 public:
  explicit Report(const std::vector<CountryRecord>& records) : records_(records) {}
  std::string Who(int c) const { return "country " + std::to_string(c) + " (" + records_[c - 1].name + ")"; }
  void Add(std::string problem) { problems_.push_back(std::move(problem)); }
  std::vector<std::string> Take() { return std::move(problems_); }

 private:
  const std::vector<CountryRecord>& records_;
  std::vector<std::string> problems_;
};

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

void CheckPictures(const rt::Bitmap& map, const rt::Bitmap& mask, Report& report) {
  if (map.Width() != kMapWidth || map.Height() != kMapHeight)
    report.Add("the map picture is " + std::to_string(map.Width()) + " x " + std::to_string(map.Height()) +
               " pixels, not 800 x 550");
  if (mask.Width() != kMaskWidth || mask.Height() != kMaskHeight)
    report.Add("the mask sheet is " + std::to_string(mask.Width()) + " x " + std::to_string(mask.Height()) +
               " pixels, not 738 x 508");
  for (rt::Color c : mask.Pixels())
    if (c != kBlack && c != kWhite) {
      report.Add("the mask sheet holds a pixel that is neither pure black nor pure white");
      break;
    }
  std::set<rt::Color> colours(map.Pixels().begin(), map.Pixels().end());
  if (colours.size() > 256) report.Add("the map picture has more than 256 colours");
}

void CheckRecords(const std::vector<CountryRecord>& records, Report& report) {
  for (int c = 1; c <= 42; ++c) {
    const CountryRecord& r = records[c - 1];
    if (r.name.empty() || r.name.size() > kNameSize)
      report.Add(report.Who(c) + ": the name must have 1 to 30 characters");
    // The two comparisons also catch bytes above 0x7F: where char is signed they are negative and
    // fall below 0x20, elsewhere they exceed 0x7E.
    for (char ch : r.name)
      if (ch < 0x20 || ch > 0x7E)
        report.Add(report.Who(c) + ": the name holds a character outside plain ASCII");
    // The right edge is exclusive: on a map 800 wide, left 790 with width 10 passes and width 11
    // fails.
    if (r.mapLeft < 0 || r.mapTop < 0 || r.mapWidth < 1 || r.mapHeight < 1 ||
        r.mapLeft + r.mapWidth > kMapWidth || r.mapTop + r.mapHeight > kMapHeight)
      report.Add(report.Who(c) + ": the rectangle leaves the map");
    if (r.maskLeft < 0 || r.maskTop < 0 || r.maskLeft + r.mapWidth > kMaskWidth ||
        r.maskTop + r.mapHeight > kMaskHeight)
      report.Add(report.Who(c) + ": the silhouette leaves the mask sheet");
    // A zero ends the list. Further zeros are fine, but a later number is reported: 5, 0, 7 fails
    // at the 7.
    bool ended = false;
    std::set<int> seen;
    for (int n : r.neighbours) {
      if (n == 0) {
        ended = true;
        continue;
      }
      if (ended) report.Add(report.Who(c) + ": a neighbour follows the end of the list");
      if (n < 1 || n > 42 || n == c)
        report.Add(report.Who(c) + ": neighbour " + std::to_string(n) + " is not another country");
      if (!seen.insert(n).second)
        report.Add(report.Who(c) + ": neighbour " + std::to_string(n) + " is listed twice");
    }
  }
  // Being neighbours must be mutual. A one-sided pair is reported once, from the country that
  // names the other.
  for (int c = 1; c <= 42; ++c)
    for (int n : records[c - 1].NeighbourList()) {
      // Numbers out of range were reported above; skipping them keeps records[n - 1] and Who
      // within the list.
      if (n < 1 || n > 42) continue;
      const std::vector<int> back = records[n - 1].NeighbourList();
      if (std::find(back.begin(), back.end(), c) == back.end())
        report.Add(report.Who(c) + " names " + report.Who(n) +
                   " as a neighbour, but not the other way round");
    }
  for (std::size_t k = 0; k < kContinents.size(); ++k) {
    const Continent& continent = kContinents[k];
    for (int c = continent.first; c <= continent.last; ++c) {
      // The continent's border list must match the neighbour lists both ways: a country is listed
      // exactly when at least one neighbour lies on another continent. k counts from 0, continent
      // numbers from 1.
      bool outside = false;
      for (int n : records[c - 1].NeighbourList())
        outside = outside || ContinentOf(n) != static_cast<int>(k) + 1;
      const bool listed =
          std::find(continent.borders.begin(), continent.borders.end(), c) != continent.borders.end();
      if (outside && !listed)
        report.Add(report.Who(c) + " has a neighbour outside " + std::string(continent.name) +
                   " but is not one of its border countries");
      if (!outside && listed)
        report.Add(report.Who(c) + " is a border country of " + std::string(continent.name) +
                   " but has no neighbour outside it");
    }
  }
  const std::vector<int> last = records[41].NeighbourList();
  for (int needed : {40, 41})
    if (std::find(last.begin(), last.end(), needed) == last.end())
      report.Add(report.Who(42) + " must have " + report.Who(needed) + " as a neighbour");
}

// White regions of the map must each belong to one country as a whole.
void CheckWhiteRegions(const rt::Bitmap& map, const std::vector<int>& owners, Report& report) {
  // Looking right and down is enough, because two pixels sharing an edge are met once, from the
  // left or upper one. The scan ends at the first fault, so a gap in a border gives one sentence.
  const int w = map.Width(), h = map.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int here = owners[static_cast<std::size_t>(y) * w + x];
      if (here == 0) continue;
      if (here < 0) {
        report.Add("the white map pixel " + At(x, y) + " lies under more than one silhouette");
        return;
      }
      for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        if (nx >= w || ny >= h) continue;
        const int there = owners[static_cast<std::size_t>(ny) * w + nx];
        if (there > 0 && there != here) {
          report.Add("the white map pixels " + At(x, y) + " and " + At(nx, ny) +
                     " touch without a border but belong to " + report.Who(here) + " and " +
                     report.Who(there));
          return;
        }
      }
    }
}

// Compares, pixel by pixel, the country the hit test claims with the owner from the silhouettes.
// Findings are grouped in maps, and try_emplace keeps the first place in reading order, so a whole
// strip of wrong pixels becomes one sentence.
void CheckHitTest(const std::vector<CountryRecord>& records, const rt::Bitmap& map, const rt::Bitmap& mask,
                  const std::vector<int>& owners, Report& report) {
  std::map<std::pair<int, int>, std::string> stolen;  // (owner, claimer) -> first place
  std::map<std::pair<int, std::string>, std::string> hidden;
  std::vector<int> reachable(43, 0);
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width(); ++x) {
      const int claim = CountryClaiming(records, mask, x, y);
      const int owner = owners[static_cast<std::size_t>(y) * map.Width() + x];
      // Owner 0 on a white pixel means that no silhouette covers it; on other colours it is
      // normal. Owner -1 matches neither branch, as CheckWhiteRegions deals with it.
      if (owner == 0 && map.GetPixel(x, y) == kWhite) {
        stolen.try_emplace({0, claim}, At(x, y));
      } else if (owner > 0 && claim != owner) {
        stolen.try_emplace({owner, claim}, At(x, y));
      }
      const Overlay* overlay = OverlayAt(x, y);
      if (claim && overlay) hidden.try_emplace({claim, std::string(overlay->name)}, At(x, y));
      if (claim && !overlay) ++reachable[claim];
    }
  for (const auto& [pair, where] : stolen) {
    if (pair.first == 0) {
      report.Add("the white map pixel " + where + " belongs to no silhouette");
    } else {
      report.Add("a click on " + report.Who(pair.first) + " at " + where + " finds " +
                 (pair.second ? report.Who(pair.second) : std::string("no country")));
    }
  }
  for (const auto& [pair, where] : hidden)
    report.Add(report.Who(pair.first) + " can be clicked under " + pair.second + ", at " + where);
  for (int c = 1; c <= 42; ++c)
    if (reachable[c] < 50)
      report.Add(report.Who(c) + " can hardly be clicked: " + std::to_string(reachable[c]) + " pixels");
}

// A label zone may not cover another country's white pixels, and it must reach at least one pixel
// of its own country or of its count's cell.
void CheckZones(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                const std::vector<int>& owners, Report& report) {
  for (int c = 1; c <= 42; ++c) {
    if (!HasLabelZone(c)) continue;
    const CountryRecord& r = records[c - 1];
    const rt::Rect cell = LabelCell(r.labelX, r.labelY);
    bool own = false;
    // Both bounds are inclusive, so the walk takes in one column right of the rectangle and one
    // row below it: left 10 with width 5 visits 10 to 15. That can step off the map, so Contains
    // must precede the owners lookup.
    for (int y = r.mapTop; y <= r.mapTop + r.mapHeight; ++y)
      for (int x = r.mapLeft; x <= r.mapLeft + r.mapWidth; ++x) {
        if (!InLabelZone(x, y, c) || !map.Contains(x, y)) continue;
        const int owner = owners[static_cast<std::size_t>(y) * map.Width() + x];
        if (owner > 0 && owner != c) {
          report.Add("the label zone of " + report.Who(c) + " covers " + report.Who(owner) + " at " +
                     At(x, y));
          own = true;  // one report per country is enough
          // Puts both counters on their last values, so the increments end both loops. Setting own
          // keeps the message after the loops from being added too.
          y = r.mapTop + r.mapHeight, x = r.mapLeft + r.mapWidth;
          continue;
        }
        own = own || owner == c || cell.Contains(x, y);
      }
    if (!own) report.Add("the label zone of " + report.Who(c) + " misses both the country and its count");
  }
}

void CheckLabels(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                 const std::vector<int>& owners, Report& report) {
  for (int c = 1; c <= 42; ++c) {
    const CountryRecord& r = records[c - 1];
    const rt::Rect cell = LabelCell(r.labelX, r.labelY);
    const bool onSea = IsSeaLabelled(c);
    for (int y = cell.top; y < cell.Bottom(); ++y)
      for (int x = cell.left; x < cell.Right(); ++x) {
        const bool fine =
            map.Contains(x, y) && !OverlayAt(x, y) &&
            (onSea ? map.GetPixel(x, y) == kSea : owners[static_cast<std::size_t>(y) * map.Width() + x] == c);
        if (!fine) {
          report.Add(report.Who(c) + ": the count at " + At(r.labelX, r.labelY) + " needs " +
                     (onSea ? "open sea" : "the country's white inside") + " at " + At(x, y));
          // Jumps past the cell to stop both loops, and continue skips the second test, so a
          // country gets one sentence at most.
          y = cell.Bottom(), x = cell.Right();
          continue;
        }
        // A count at sea must also stay within the rectangle, with the same extra column and row
        // as in CheckZones, and within the label zone.
        if (onSea && (x > r.mapLeft + r.mapWidth || y > r.mapTop + r.mapHeight || x < r.mapLeft ||
                      y < r.mapTop || !InLabelZone(x, y, c))) {
          report.Add(report.Who(c) + ": the count at " + At(r.labelX, r.labelY) +
                     " must lie in the country's label zone and rectangle");
          y = cell.Bottom(), x = cell.Right();
        }
      }
  }
}

// The connection that wraps round the world leaves the map in its top corners,
// where a click on the sea finds the country across the edge.
void CheckWrapAround(const std::vector<CountryRecord>& records, const rt::Bitmap& map, const rt::Bitmap& mask,
                     Report& report) {
  // Looks down column x for a pixel in the link colour where a click finds the expected country;
  // one such pixel is enough.
  const auto leaves = [&](int x, int expected) {
    for (int y = 0; y <= 203 && y < map.Height(); ++y)
      if (map.GetPixel(x, y) == kSeaLinkColor && CountryAtPoint(records, mask, x, y) == expected) return true;
    return false;
  };
  // The left edge must lead to country 38 and the right edge to country 1. The right side is
  // tested twice, at the last visible column and at the last column of the picture.
  if (!leaves(0, 38) || !leaves(kVisibleWidth - 1, 1) || !leaves(kMapWidth - 1, 1))
    report.Add("the connection between " + report.Who(1) + " and " + report.Who(38) +
               " must leave the map at the left and right edges above y 204");
}

}  // namespace

// Pixel (x, y) of a silhouette lies at maskLeft + x, maskTop + y on the sheet and at mapLeft + x,
// mapTop + y on the map. Fewer than 42 records are accepted, and those past 42 are ignored.
std::vector<int> SilhouetteOwners(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                                  const rt::Bitmap& mask) {
  std::vector<int> owners(static_cast<std::size_t>(map.Width()) * map.Height(), 0);
  for (int c = 1; c <= static_cast<int>(records.size()) && c <= 42; ++c) {
    const CountryRecord& r = records[c - 1];
    for (int y = 0; y < r.mapHeight; ++y)
      for (int x = 0; x < r.mapWidth; ++x) {
        const int mx = r.mapLeft + x, my = r.mapTop + y;
        if (mask.GetPixel(r.maskLeft + x, r.maskTop + y) != kWhite || !map.Contains(mx, my)) continue;
        if (map.GetPixel(mx, my) != kWhite) continue;  // reported by the validator
        int& owner = owners[static_cast<std::size_t>(my) * map.Width() + mx];
        // The first silhouette writes its number and a further one turns it into -1, which sticks:
        // countries 3, 7 and 9 on one pixel give 3, -1, -1.
        owner = owner == 0 ? c : -1;
      }
  }
  return owners;
}

std::vector<std::string> ValidateWorld(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                                       const rt::Bitmap& mask) {
  Report report(records);
  // This must come before the other checks, which index the records up to 41 without looking at
  // the size.
  if (records.size() != 42) {
    report.Add("the world has " + std::to_string(records.size()) + " countries, not 42");
    return report.Take();
  }
  CheckPictures(map, mask, report);
  CheckRecords(records, report);
  std::vector<std::string> problems = report.Take();
  if (!problems.empty()) return problems;  // the pixel checks below trust sizes and rectangles

  // No Contains test is needed here, because CheckRecords has confirmed that the rectangles fit
  // both pictures. One sentence per country is added at most.
  for (int c = 1; c <= 42; ++c) {
    const CountryRecord& r = records[c - 1];
    for (int y = 0; y < r.mapHeight; ++y)
      for (int x = 0; x < r.mapWidth; ++x)
        if (mask.GetPixel(r.maskLeft + x, r.maskTop + y) == kWhite &&
            map.GetPixel(r.mapLeft + x, r.mapTop + y) != kWhite) {
          report.Add("the silhouette of " + report.Who(c) + " covers the non-white map pixel " +
                     At(r.mapLeft + x, r.mapTop + y));
          y = r.mapHeight, x = r.mapWidth;
        }
  }
  const std::vector<int> owners = SilhouetteOwners(records, map, mask);
  CheckWhiteRegions(map, owners, report);
  CheckHitTest(records, map, mask, owners, report);
  CheckZones(records, map, owners, report);
  CheckLabels(records, map, owners, report);
  CheckWrapAround(records, map, mask, report);
  return report.Take();
}

}  // namespace worldgen
