#pragma once
// What the game does with the world: the sizes of its pictures, the label
// zones and corner regions of its hit test, the controls that stand over the
// map, and how it writes a unit count. The generator builds the world to fit
// these; none of them is ours to change.

#include <array>
#include <string_view>
#include <vector>

#include "game/rules/board_rules.h"
#include "game/rules/tables.h"
#include "runtime/raster/bitmap.h"
#include "runtime/raster/text.h"
#include "tools/worldgen/world_file.h"

namespace worldgen {

inline constexpr int kMapWidth = 800, kMapHeight = 550;
inline constexpr int kMaskWidth = 738, kMaskHeight = 508;
inline constexpr int kVisibleWidth = 745, kVisibleHeight = 529;  // the part of the map the window shows

inline constexpr rt::Color kSea = kavlor::kSeaColor;
inline constexpr rt::Color kWhite = kavlor::kWhite;
inline constexpr rt::Color kBlack = kavlor::kBlack;

using kavlor::Continent;
inline constexpr const auto& kContinents = kavlor::kContinentTable;
int ContinentOf(int country);  // 1 to 6, 0 outside 1..42

// The game's own rules: the counts on the sea and the label zones.
using kavlor::board::HasLabelZone;
using kavlor::board::InLabelZone;
using kavlor::board::IsSeaLabelled;
using kavlor::board::LabelZone;
using kavlor::board::LabelZoneOf;

// The font of the counts, and the cell of the widest count a country must hold.
const rt::Font& LabelFont();
rt::Rect LabelCell(int labelX, int labelY);

// A named block of the map hidden by a control or outside the window.
struct Overlay {
  std::string_view name;
  rt::Rect rect;
};
const std::vector<Overlay>& Overlays();  // includes the part of the map never shown
const Overlay* OverlayAt(int x, int y);

// The game's hit test over the rectangles, the label zones and the mask, before
// its corner fallback; 0 when no country claims the point.
kavlor::board::CountryBox BoxOf(const CountryRecord& record);
int CountryClaiming(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y);
// The whole hit test, corner regions included.
int CountryAtPoint(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y);

}  // namespace worldgen
