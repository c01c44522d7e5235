#pragma once
// game/computer: the computer players. At each tick of the war's Timer2 the
// army on turn takes one step, chosen by the game state: it judges the board,
// chooses a country or a rate, and calls the war's commands as a human's
// clicks would. It keeps nothing of its own; what it carries from one tick to
// the next is the war's ComputerState. It reads the war through its State()
// and changes it only through the war's computer door. A war is given them
// as its ComputerPlayers (TheComputerPlayers()).
//
// May see: game/war and what it sees. Never: runtime/forms, runtime/qt,
// game/window, game/board, game/console.

#include <cstdint>

#include "game/war/war.h"

namespace kavlor {

// The computer players as a war calls them; one serves every war.
ComputerPlayers& TheComputerPlayers();

// The computer player on turn in `war`, for one step.
class Computer {
 public:
  explicit Computer(War& war) : war_(war), state_(war.State()) {}

  // --- The turn driver
  void Tick();                       // a tick of Timer2: the step of the game state
  void ClickCountry(Int16 country);  // the country chosen, and the war's map command on it
  void PressAttack();
  void ComputerPass();
  void PassTurn();  // the pass its last step decided on
  void TradeSet();  // the set it picked
  void LaunchAttack();
  void AttackAgain();
  void AfterBattle();
  void MoveSourceStep();

  // --- Measures of the board
  Int16 AverageUnits() const;
  Int16 ReferenceSize() const;
  bool HasHostileNeighbour(Int16 country, Int16 army, Int16 excluded) const;
  bool HostileNeighbourIn(Int16 continent, Int16 country, Int16 army) const;
  bool IsBorderCountry(Int16 country) const;
  Int16 FirstOwnNeighbour(Int16 country, Int16 army) const;
  bool IsSheltered(Int16 country) const;
  Int16 StrongestThreat(Int16 continent, int borderIndex) const;
  Int16 PlacementAdvantage(Int16 country) const;
  Int16 ExposureScore(Int16 country) const;
  bool IsMissionContinent(Int16 continent, Int16 army) const;
  std::int32_t ContinentValue(Int16 continent, Int16 army, Int16 base);

  // --- Placement, attacks, moves, cards
  void RandomPlacement();
  void SmartPlacement();
  void PlaceRemainder();
  bool PlaceForContinents();
  bool PlaceInContinent(Int16 continent);
  void PlaceAll(Int16 country);
  void PlaceWithRate(Int16 country, Int16 rate);
  Int16 NeighbourDraw(Int16 country);
  void AverageChooseTarget();
  void SmartChooseTarget();
  bool TargetInContinent();
  bool TargetWeakest();
  void AverageChooseAttackers();
  void SmartChooseAttackers();
  void GatherAttackers();
  bool KeepAttacking() const;
  void FollowUpMove();
  void StartComputerMove();
  void ChooseMoveDestination();
  void ClickMoveSource();
  void ComputerCardCheck();
  void PickCardsForSet();

 private:
  // Changes what the player carries to its next step.
  template <typename Change>
  void Note(Change change) {
    ComputerState notes = state_;
    change(notes);
    war_.ComputerKeep(notes);
  }

  War& war_;
  const WarData& state_;
};

}  // namespace kavlor
