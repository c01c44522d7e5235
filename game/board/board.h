#pragma once
// game/board: the board of a war on screen. It paints from a war it only
// reads (the countries in their colours with their counts, the army strip,
// the dice, the cards, the victory picture) onto the window's pictures, cut
// from the picture sheets of the hidden mask form, and answers which country
// lies under a point of the map.
//
// May see: game/war (read only), game/art, runtime/forms. Never changes a
// war, and never sees game/window or game/console.

#include <string>
#include <string_view>
#include <utility>

#include "game/war/war.h"
#include "runtime/forms/form.h"
#include "runtime/forms/picture_box.h"

namespace kavlor {

// The hidden form that holds the pictures the board is cut from.
class Mask4 : public rt::Form {
 public:
  explicit Mask4(rt::Environment& env);
  rt::PictureBox pctMsk;    // the country silhouettes, white on black
  rt::PictureBox Picture1;  // the dice faces and the large cards
  rt::PictureBox Picture2;  // the small cards of the army strip
  rt::PictureBox Picture3;  // the army strip's background
  rt::PictureBox pctWin;    // the victory picture
};

// Shows an embedded picture in `box`, decoded when first drawn.
void ShowArt(rt::PictureBox& box, std::string_view artName, int border);

// Where the board is drawn.
struct BoardPictures {
  rt::PictureBox& map;
  rt::PictureBox& dice;
  rt::PictureBox& cards;
  Mask4& sheets;
};

// The four arrow keys' directions on the map.
enum class Heading { Left, Right, Up, Down };

class Board {
 public:
  Board(const War& war, const BoardPictures& pictures) : war_(war), p_(pictures) {}

  // --- The map
  void PaintCountry(Int16 country);  // through its silhouette, in its countryColor, with its count
  void ChangeUnits(Int16 country, Int16 before);
  void Repaint();  // every country, and the army strip
  void ArmyStrip();
  // What the strip shows, for a screen reader: each army's name and cards.
  std::string ArmyStripText() const;
  // The victory picture as dots scattered on the screen only: a repaint wipes it.
  void VictoryDots(rt::Random& random);

  // --- The dice box and the card box
  void Dice(int first, int last);
  void Card(Int16 kind, int slot, bool kept, bool faceUp);

  // --- Hit testing
  Int16 CountryAt(int x, int y) const;  // 0 over the sea
  bool PointInCountry(int x, int y, Int16 country) const;
  // The silhouette pixel nearest the middle of the country's silhouette, in
  // map pixels; (-1, -1) when it has none.
  std::pair<int, int> InteriorPoint(Int16 country) const;
  // The neighbour of `country` that lies most nearly that way on the map; 0
  // when none lies that way at all.
  Int16 NeighbourToward(Int16 country, Heading heading) const;

 private:
  void DrawUnitLabel(Int16 country, Int16 count, rt::Color color);
  rt::Color LabelColor(Int16 country) const;
  void StripEntry(Int16 army, int place);

  const War& war_;
  BoardPictures p_;
};

}  // namespace kavlor
