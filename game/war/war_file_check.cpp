/*
 * Vets the contents of a war file once they are read and before they reach the live war.
 * CheckSavedWar goes through the war's variables, its statistics and its timer intervals, passing
 * each rule to Require, which throws DamagedWar at the first one broken. ReadWarBytes catches that
 * and reports the file as damaged. The check only reads its arguments, so a refusal costs nothing
 * but the freshly read copy.
 */
#include "game/war/war_file_check.h"

#include <cmath>
#include <string>

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// The words passed in finish the message, so "die" becomes "impossible die"; ReadWarBytes keeps it
// as the error's detail, not as the player's message.
void Require(bool holds, const char* what) {
  if (!holds) throw DamagedWar(std::string("impossible ") + what);
}

// Both ends count as inside: with 0 and 6, a die of 6 passes and 7 fails.
template <typename T>
bool Within(T value, int least, int most) {
  return value >= least && value <= most;
}

template <typename List>
bool AllWithin(const List& list, int least, int most) {
  for (const auto& value : list)
    if (!Within(value, least, most)) return false;
  return true;
}

// In milliseconds, as the timers count: 100 seconds at most.
constexpr int kMostInterval = 100000;
// More than any war can count (a die a millisecond for eleven days), and far
// enough below the top of an int that counting on never overflows.
constexpr int kMostCount = 1000000000;

}  // namespace

void CheckSavedWar(const WarData& w, const WarStatistics& statistics, int timer1Interval, int timer2Interval,
                   bool hiddenCards) {
  // Raising the top of the range lets hidden cards through in hands and in the cards shown; the
  // computer's sorted hand below stops at kWild either way.
  const Int16 topCard = hiddenCards ? kHiddenCard : kWild;
  Require(*StateName(w.gameState) != '\0', "game state");
  // During setup the step must be at least 1; the later check on the deal also lets 0 pass, for
  // the other states.
  Require(w.gameState != stSetup || Within(w.dealStep, 1, kCountries + 1), "step of the deal");
  for (int k = 1; k <= kArmies; ++k) {
    const ArmyRecord& army = w.armies[k];
    Require(AllWithin(army.hand, kNoCard, topCard), "card in a hand");
    Require(Within(army.startCountries, 0, kCountries), "count of start countries");
    // A mission is an index into the missions table, hence the size less one.
    Require(Within(army.mission, 0, static_cast<int>(w.missions.size()) - 1), "mission");
    Require(Within(army.kind, kHuman, kExpertComputer), "kind of player");
  }
  // Every country in play is dealt, and no slot beyond them.
  for (int c = 1; c <= kCountrySlots; ++c) {
    Require(c <= kCountries ? Within(w.owner[c], 1, kArmies) : w.owner[c] == 0, "owner of a country");
    Require(w.units[c] >= 0, "count of units");
  }
  Require(Within(w.currentArmy, 1, kArmies), "army on turn");
  Require(Within(w.playerCount, 1, kArmies), "number of players");
  Require(w.unitsToPlace >= 0 && w.attackForce >= 0 && w.retreatCount >= 0, "count of units");
  // A computer player sets the rate to the units it means to move.
  Require(w.transferRate >= 0 && (w.shownRate == 0 || IsTransferRate(w.shownRate)), "transfer rate");
  // Zero passes too, although countries are numbered from 1.
  for (Int16 country : {w.sourceCountry, w.targetCountry, w.computerClick, w.nextDestination})
    Require(Within(country, 0, kCountries), "country");
  Require(AllWithin(w.diceShown, 0, 6) && AllWithin(w.dice, 0, 6), "die");
  for (int slot = 1; slot <= kHandSize; ++slot) {
    const ScreenState::ShownCard& card = w.cardsShown[slot];
    Require(Within(card.kind, kNoCard, topCard) && !(card.kind == kHiddenCard && card.faceUp), "card shown");
  }
  // Cards shown open are never hidden.
  if (w.cardsOpen)
    for (int k = 1; k <= kArmies; ++k) Require(AllWithin(w.armies[k].hand, kNoCard, kWild), "hidden card");
  Require(AllWithin(w.dealOrder, 0, kCountries) && Within(w.dealStep, 0, kCountries + 1), "deal");
  Require(AllWithin(w.supplyMark, 0, 2) && AllWithin(w.supplyMoved, 0, 32767), "supply line");
  Require(Within(w.cardMode, 0, 2) && w.maxCardValue >= 0, "card option");
  Require(Within(w.warSpeed, 1, kMostInterval) && Within(w.diceInterval, 1, kMostInterval), "pace");
  // Infinity is above zero, so it needs the separate finite test.
  Require(w.setValue >= 0 && std::isfinite(w.cardFactor) && w.cardFactor > 0, "worth of cards");
  Require(AllWithin(w.deckCount, 0, 14), "deck");
  Require(Within(w.targetContinent, 0, kContinents), "continent");
  Require(w.moveAmount >= 0 && AllWithin(w.sortedHand, kNoCard, kWild) && Within(w.setStart, 0, kHandSize),
          "computer's plan");
  for (int k = 1; k <= kArmies; ++k) {
    const ArmyStatistics& a = statistics.armies[k];
    for (int count :
         {a.battlesFought, a.battlesWon, a.countriesConquered, a.countriesLost, a.setsTraded, a.cardValue})
      Require(Within(count, 0, kMostCount), "statistic");
    Require(AllWithin(a.attackDice, 0, kMostCount) && AllWithin(a.defenceDice, 0, kMostCount),
            "count of dice");
  }
  for (const BoardSample& sample : statistics.board) {
    // Army 0 is accepted in a sample, unlike the army on turn, which starts at 1.
    Require(Within(sample.turn, 0, kMostCount) && Within(sample.army, 0, kArmies), "turn of the statistics");
    Require(AllWithin(sample.countries, 0, kCountries) && AllWithin(sample.units, 0, 32767) &&
                AllWithin(sample.continents, 0, kContinents),
            "board of the statistics");
  }
  Require(Within(statistics.battleFor, 0, kCountries), "battle");
  // A timer's interval may be 0, while the two pace settings above must be at least 1.
  Require(Within(timer1Interval, 0, kMostInterval) && Within(timer2Interval, 0, kMostInterval), "timer");
}

}  // namespace kavlor
