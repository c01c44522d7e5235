#pragma once
// What a war shows: the narrow way out of the rules. The war calls its view
// whenever something a player sees has changed, in the order it happened; the
// view reads whatever else it needs from the war it was given. The window
// paints; the null view (this class as it stands) shows nothing, for autoplay
// and tests.

#include <string>

#include "game/rules/tables.h"

namespace kavlor {

class War;

// A line (or the start of one) of the info panel.
struct InfoLine {
  std::string text;
  bool continues = false;  // the next text follows on the same line
  bool bold = false;
  bool large = false;  // the large print of "You must change cards!"
  bool operator==(const InfoLine&) const = default;
};

class View {
 public:
  virtual ~View() = default;

  // The info panel: cleared, a line printed, its colour.
  virtual void InfoCleared() {}
  virtual void InfoPrinted(const InfoLine&) {}
  virtual void InfoColored() {}

  // The map.
  virtual void MapCleared() {}                           // the map picture alone, before a deal
  virtual void CountryPainted(Int16) {}                  // in its countryColor, with its count
  virtual void UnitsChanged(Int16, Int16 /*before*/) {}  // its count, the old one erased
  virtual void MapRepainted() {}                         // every country again, and the army strip
  virtual void MapRefreshed() {}                         // a step of the deal is on screen
  virtual void ArmyStripChanged() {}                     // the armies in the war and their cards

  // The dice box: cleared, then dice first to last of the dice table shown.
  virtual void DiceCleared() {}
  virtual void DiceShown(int /*first*/, int /*last*/) {}

  // The card box: cleared, a card shown in a slot (1 to 5), the box brought on screen.
  virtual void CardsCleared() {}
  virtual void CardShown(Int16 /*kind*/, int /*slot*/, bool /*kept*/, bool /*faceUp*/) {}
  virtual void CardsRefreshed() {}

  // The window's border colour, the turn and exchange buttons, the rate shown
  // on the transfer panel.
  virtual void BorderChanged() {}
  virtual void ButtonsChanged() {}
  virtual void RateShown() {}
  // Whether the army on turn may take back a move (War::MayUndo) has changed.
  virtual void UndoChanged() {}

  // The victory picture, scattered over the map with the war's random generator.
  virtual void VictoryShown() {}

  // A message for the players, and a question that only a human on turn answers.
  virtual void Message(const std::string& /*text*/, const std::string& /*title*/) {}
  virtual bool Confirm(const std::string& /*text*/, const std::string& /*title*/) { return true; }
};

}  // namespace kavlor
