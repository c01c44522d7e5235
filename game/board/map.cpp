// The map: countries painted in their army's colour through the mask, their
// unit counts, the army strip along the top, and the victory picture.

#include "game/board/board.h"
#include "game/rules/board_rules.h"
#include "game/war/vb_math.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

void Board::PaintCountry(Int16 country) {
  const CountryRecord& c = war_.State().world[country];
  p_.map.fillColor = war_.State().countryColor[country];
  // The silhouette takes the brush colour and every other pixel stays: the
  // same as OR with the mask followed by AND with (brush OR NOT mask).
  rt::BitBlt(p_.map, c.mapLeft, c.mapTop, c.mapWidth, c.mapHeight, p_.sheets.pctMsk, c.maskLeft, c.maskTop,
             rt::RasterOp::BrushThroughMask);
  DrawUnitLabel(country, war_.State().units[country], LabelColor(country));
}

rt::Color Board::LabelColor(Int16 country) const { return board::IsSeaLabelled(country) ? kWhite : kBlack; }

void Board::DrawUnitLabel(Int16 country, Int16 count, rt::Color color) {
  p_.map.foreColor = color;
  p_.map.currentX = war_.State().world[country].labelX;
  p_.map.currentY = war_.State().world[country].labelY;
  p_.map.PrintNumber(count);
}

void Board::ChangeUnits(Int16 country, Int16 before) {
  // The old count is written again in the colour underneath, which erases it exactly.
  DrawUnitLabel(country, before,
                board::IsSeaLabelled(country) ? kSeaColor : war_.State().countryColor[country]);
  DrawUnitLabel(country, war_.State().units[country], LabelColor(country));
}

void Board::Repaint() {
  p_.map.mousePointer = rt::kPointerHourglass;
  p_.map.Cls();
  for (Int16 c = 1; c <= kCountries; ++c) PaintCountry(c);
  if (war_.State().cardMode != 0) ArmyStrip();
  p_.map.mousePointer = rt::kPointerDefault;
}

void Board::ArmyStrip() {
  if (war_.State().cardMode == 0) return;
  rt::BitBlt(p_.map, 24, 1, 721, 50, p_.sheets.Picture3, 0, 0, rt::RasterOp::SrcCopy);
  p_.map.font.bold = true;
  int place = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (war_.BaseReinforcement(k) > 0) StripEntry(k, place++);
  p_.map.font.bold = false;
  p_.map.Refresh();
}

std::string Board::ArmyStripText() const {
  if (war_.State().cardMode == 0) return {};
  std::string text;
  for (Int16 k = 1; k <= kArmies; ++k) {
    if (war_.BaseReinforcement(k) <= 0) continue;
    const auto& army = war_.State().armies[k];
    int cards = 0;
    for (Int16 card : army.hand) {
      if (card == kNoCard) break;
      ++cards;
    }
    if (!text.empty()) text += "; ";
    text += rt::TrN(
        cards == 1, "%1: %n card", "%1: %n cards", cards,
        {k == war_.State().currentArmy ? rt::Tr("%1 (on turn)", {Trimmed(army.name)}) : Trimmed(army.name)});
  }
  return text;
}

void Board::StripEntry(Int16 army, int place) {
  rt::PictureBox& map = p_.map;
  const bool onTurn = army == war_.State().currentArmy;
  map.font.underline = onTurn;
  map.foreColor = onTurn ? war_.State().armies[army].color : kWhite;
  map.font.size = 8;
  map.currentX = 24 + 120 * place;
  map.currentY = 0;
  map.Print(Trimmed(war_.State().armies[army].name));
  map.font.underline = false;
  int x = 24 + 120 * place;
  for (Int16 card : war_.State().armies[army].hand) {
    if (card == kNoCard) break;
    // With hidden cards the strip tells how many, not which.
    rt::BitBlt(map, x, 15, 22, 31, p_.sheets.Picture2, war_.State().cardsOpen ? 23 * card : 0, 0,
               rt::RasterOp::SrcCopy);
    x += 23;
  }
}

void Board::VictoryDots(rt::Random& random) {
  p_.map.SetAutoRedraw(false);
  const rt::Bitmap& picture = p_.sheets.pctWin.Image();
  for (int x = 1; x <= 462; ++x)
    for (int i = 0; i < 50; ++i) {
      const int y = Int(109 * random.Next());
      p_.map.PSet(x + 200, y + 200, picture.GetPixel(x, y));
    }
  p_.map.SetAutoRedraw(true);
}

}  // namespace kavlor
