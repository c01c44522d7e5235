#pragma once
// The readable description of the world that the generator draws from: the
// outlines of the landmasses, where each country lies, its name, and the
// connections across the sea. tools/worldgen/README.md explains the format.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace worldgen {

struct Point {
  double x = 0, y = 0;
};

struct Landmass {
  int line = 0;                 // where it starts in the description, for messages
  std::vector<int> continents;  // whose countries share it; empty for an island or water
  int island = 0;               // the one country of an island
  bool water = false;           // an inland sea cut out of the land
  double roughness = -1;        // coast roughness in pixels; < 0: the default
  std::vector<Point> outline;   // control points of a closed smooth curve
};

struct CountryDescription {
  int line = 0;
  std::string name;
  std::vector<Point> seeds;  // the country takes the land nearest to its seeds
  double weight = 0;         // pixels of distance in its favour
  std::optional<Point> label;
  int grow = 0;  // margin added around the country's rectangle
};

struct SeaLink {
  int line = 0;
  int a = 0, b = 0;
  std::vector<Point> path;  // drawn over the sea only
};

struct ContinentName {
  int line = 0;
  std::string text;  // '|' breaks a line
  Point at;          // top-left corner of the text
};

struct Description {
  std::string source;  // the file name, for messages
  double coastRoughness = 3;
  double borderRoughness = 3;
  std::vector<ContinentName> continentNames;  // indexed by continent - 1; empty text: none given
  std::vector<Landmass> landmasses;
  std::vector<CountryDescription> countries;  // indexed by country - 1
  std::vector<SeaLink> seaLinks;
};

class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Messages name the source and the line: "world.txt:12: ...".
Description ParseDescription(const std::string& text, const std::string& sourceName);
Description LoadDescription(const std::string& path);

}  // namespace worldgen
