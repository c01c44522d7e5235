#pragma once
// What the game does with the world: the sizes of its pictures, the label
// zones and corner regions of its hit test, the controls that stand over the
// map, and how it writes a unit count. The generator builds the world to fit
// these; none of them is ours to change.

#include <array>
#include <string_view>
#include <vector>

#include "runtime/raster/bitmap.h"
#include "runtime/raster/text.h"
#include "tools/worldgen/world_file.h"

namespace worldgen {

inline constexpr int kMapWidth = 800, kMapHeight = 550;
inline constexpr int kMaskWidth = 738, kMaskHeight = 508;
inline constexpr int kVisibleWidth = 745, kVisibleHeight = 529;  // the part of the map the window shows

inline constexpr rt::Color kSea = 0xFF0000;
inline constexpr rt::Color kWhite = 0xFFFFFF;
inline constexpr rt::Color kBlack = 0x000000;

struct Continent {
  std::string_view name;
  int first, last;
  std::array<int, 5> borders;  // rising, ends at the first 0
};
inline constexpr std::array<Continent, 6> kContinents = {{
    {"North America", 1, 9, {1, 3, 9}},
    {"South America", 10, 13, {10, 12}},
    {"Europe", 14, 20, {14, 18, 19, 20}},
    {"Africa", 21, 26, {21, 22, 23}},
    {"Asia", 27, 38, {27, 28, 30, 32, 38}},
    {"Australia", 39, 42, {39}},
}};
int ContinentOf(int country);  // 1 to 6, 0 outside 1..42

// The three countries whose count stands on the sea beside them, in white.
bool IsSeaLabelled(int country);

// The font of the counts, and the cell of the widest count a country must hold.
const rt::Font& LabelFont();
rt::Rect LabelCell(int labelX, int labelY);

// A zone of the country's rectangle that counts as the country without a look
// at the mask (bounds inclusive); `whole` means the entire rectangle.
struct LabelZone {
  int x0 = -1, x1 = 1 << 20, y0 = -1, y1 = 1 << 20;
  bool whole = false;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
bool HasLabelZone(int country);
LabelZone LabelZoneOf(int country);  // only for countries with a zone
bool InLabelZone(int x, int y, int country);

// A named block of the map hidden by a control or outside the window.
struct Overlay {
  std::string_view name;
  rt::Rect rect;
};
const std::vector<Overlay>& Overlays();  // includes the part of the map never shown
const Overlay* OverlayAt(int x, int y);

// The game's hit test over the rectangles, the label zones and the mask, before
// its corner fallback; 0 when no country claims the point.
int CountryClaiming(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y);
// The whole hit test, corner regions included.
int CountryAtPoint(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y);

}  // namespace worldgen
