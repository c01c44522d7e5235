#pragma once
// What the war shows, brought onto the window's controls and painted by its
// board.

#include <string>

#include "game/war/view.h"
#include "game/war/war.h"

namespace kavlor {

// The dice box as a screen reader tells it: "Attacker 6, 4, 1; defender 5, 2".
std::string DiceText(const ScreenState& screen);

class ZarvoForm1;

class WindowView : public View {
 public:
  // The form declares this view ahead of its war and controls, so they are not constructed yet
  // when this runs: it may keep the reference but not use them.
  explicit WindowView(ZarvoForm1& form) : form_(form) {}

  void InfoCleared() override;
  void InfoPrinted(const InfoLine& line) override;
  void InfoColored() override;
  void MapCleared() override;
  void CountryPainted(Int16 country) override;
  void UnitsChanged(Int16 country, Int16 before) override;
  void MapRepainted() override;
  void MapRefreshed() override;
  void ArmyStripChanged() override;
  void DiceCleared() override;
  void DiceShown(int first, int last) override;
  void CardsCleared() override;
  void CardShown(Int16 kind, int slot, bool kept, bool faceUp) override;
  void CardsRefreshed() override;
  void BorderChanged() override;
  void ButtonsChanged() override;
  void RateShown() override;
  void UndoChanged() override;
  void VictoryShown() override;
  void Message(const std::string& text, const std::string& title) override;
  bool Confirm(const std::string& text, const std::string& title) override;

 private:
  ZarvoForm1& form_;
};

}  // namespace kavlor
