// Seeded wars of computer armies, checked after every tick: the board stays
// whole, every unit is accounted for, and every turn ends.

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

#include "game/console/autoplay.h"

using namespace kavlor;

namespace {

// What a set of three is worth, worked out apart from the game.
int SetWorth(const ArmyRecord& army, Int16 cardMode, Int16 setValue) {
  std::vector<Int16> picked;
  // A card counts as picked when its slot holds one and is not marked free.
  for (int slot = 0; slot < kHandSize; ++slot)
    if (!army.handFree[slot] && army.hand[slot] != 0) picked.push_back(army.hand[slot]);
  if (picked.size() != 3) return 0;
  // With increasing values any three picked cards are worth the current set value; whether they
  // match is not checked here.
  if (cardMode == 2) return setValue;
  const int wild = static_cast<int>(std::count(picked.begin(), picked.end(), kWild));
  std::sort(picked.begin(), picked.end());
  // Sorting brings equal kinds together, so comparing neighbours is enough to tell that all three
  // differ. One wild card with two different kinds also ends here.
  if (wild >= 2 || (picked[0] != picked[1] && picked[1] != picked[2])) return 10;
  // When two of three sorted cards are equal, the middle one belongs to the pair, whichever end
  // the wild card sorts to.
  const Int16 kind = picked[1];  // the kind of the pair or of the three
  // Without a wild card a pair and an odd card make no set: two infantry and one artillery are
  // worth 0, but two infantry and a wild card 6.
  if (wild == 0 && picked[0] != picked[2]) return 0;
  return kind == kArtillery ? 4 : kind == kInfantry ? 6 : 8;
}

// What an army gets at the start of its turn: a third of its countries, rounded down but at least
// 3, plus the bonus of each continent it holds whole. With 14 countries that include all of
// continent 2 this is 4 + 2 = 6.
int Reinforcements(const WarData& form, Int16 army) {
  // Continents count from 1, so the entry at 0 is only a filler.
  static constexpr int kBonus[kContinents + 1] = {0, 5, 2, 5, 3, 7, 2};
  int held = 0;
  for (Int16 c = 1; c <= kCountries; ++c) held += form.owner[c] == army;
  int count = std::max(held / 3, 3);
  for (Int16 k = 1; k <= kContinents; ++k) {
    bool whole = true;
    for (Int16 c = form.continents[k].firstCountry; c <= form.continents[k].lastCountry; ++c)
      whole = whole && form.owner[c] == army;
    if (whole) count += kBonus[k];
  }
  return count;
}

// Watches one war tick by tick.
class Inspector {
 public:
  // The first snapshot is taken before any tick, so that the first AfterTick has something to
  // compare with.
  explicit Inspector(AutoWar& war) : war_(war) { Snapshot(war.GetWar().State()); }

  // Compares the war after a tick with the snapshot from the tick before. The members with a
  // trailing underscore therefore hold the old values until Snapshot runs at the end.
  void AfterTick(const War& war) {
    const WarData& form = war.State();
    ++ticks_;
    ++turnTicks_;
    ASSERT_STRNE(StateName(form.gameState), "") << "state code " << form.gameState;
    ASSERT_NE(form.gameState, stRetreat);
    ASSERT_NE(form.gameState, stAutoBattle);
    if (form.armies[form.currentArmy].kind != kHuman) {
      ASSERT_TRUE(war.ComputerTurnGuard()) << "a press left acting";
    }
    for (Int16 c = 1; c <= kCountries; ++c) {
      ASSERT_TRUE(form.owner[c] >= 1 && form.owner[c] <= kArmies) << "country " << c;
      ASSERT_GE(form.units[c], 1) << "country " << c;
    }
    ASSERT_GE(form.attackForce, 0);
    ASSERT_TRUE(war_.Messages().TakeShown().empty()) << "a message box in a war of computers";

    // Includes the units of the attack force, so stepping out of a country to attack changes
    // nothing in the sum.
    const int board = Units(form);
    int losses = 0;
    // A round was fought when dice were thrown; the expert may call its force home instead.
    if ((state_ == stAttackAdd || state_ == stBattle) && force_ > 0 && DiceThrown(war) != dice_)
      losses = form.dice[2] > 0 && form.dice[5] > 0 ? 2 : 1;
    if (form.currentArmy != army_ || (state_ == stSetup && form.gameState != stSetup)) {
      // A new turn: it places nothing yet and gets what its countries and continents give.
      ASSERT_EQ(board, board_) << "units changed across the turn change";
      if (form.gameState != stGameOver) {
        // Holds because the board did not change either: the new army's reinforcements are all
        // still waiting to be placed.
        ASSERT_EQ(form.unitsToPlace, Reinforcements(form, form.currentArmy));
      }
      if (state_ != stSetup) longestTurn_ = std::max(longestTurn_, turnTicks_);  // the deal is no turn
      turnTicks_ = 0;
    } else {
      // The worth was worked out in the last snapshot, while the picked cards were still in the
      // hand.
      const int gained = state_ == stComputerExchange ? worth_ : 0;
      // Units that left the pool must turn up on the board. With 5 to place and none left
      // afterwards, placed is 5 and the board grows by 5; an exchange worth 6 that lifts the pool
      // from 3 to 9 gives 0.
      const int placed = toPlace_ + gained - form.unitsToPlace;
      ASSERT_EQ(board - board_, placed - losses)
          << "placed " << placed << ", lost " << losses << " in state " << StateName(state_);
      // Only these two states may put units on the board; in any other a shrinking pool is an
      // error.
      if (state_ != stPlacing && state_ != stMustExchange) {
        ASSERT_LE(placed, 0) << StateName(state_);
      }
    }
    ASSERT_LT(turnTicks_, kMostTicksInATurn) << "a turn that does not end";
    Snapshot(form);
    // Kept outside Snapshot, which sees only WarData, while the dice are counted in the statistics
    // of the War.
    dice_ = DiceThrown(war);
  }

  // The turn still running is included, because a war can end without another turn change to
  // record it.
  int longestTurn() const { return std::max(longestTurn_, turnTicks_); }
  int ticks() const { return ticks_; }

 private:
  static constexpr int kMostTicksInATurn = 3000;

  // Sums the attack dice of all armies. The total only matters by its change: if a tick leaves it
  // as it was, no round was fought.
  static long DiceThrown(const War& war) {
    long thrown = 0;
    for (const ArmyStatistics& army : war.Statistics().armies)
      for (int face = 1; face <= 6; ++face) thrown += army.attackDice[face];
    return thrown;
  }
  static int Units(const WarData& form) {
    // Country numbers start at 1, so the sum leaves out index 0.
    return std::accumulate(form.units.begin() + 1, form.units.begin() + 1 + kCountries, 0) + form.attackForce;
  }
  void Snapshot(const WarData& form) {
    board_ = Units(form);
    toPlace_ = form.unitsToPlace;
    state_ = form.gameState;
    force_ = form.attackForce;
    army_ = form.currentArmy;
    worth_ = SetWorth(form.armies[form.currentArmy], form.cardMode, form.setValue);
  }

  AutoWar& war_;
  int board_ = 0, toPlace_ = 0, force_ = 0, worth_ = 0;
  long dice_ = 0;
  Int16 state_ = 0, army_ = 0;
  int ticks_ = 0, turnTicks_ = 0, longestTurn_ = 0;
};

struct SoakCase {
  const char* name;
  // One entry for each of the six army slots, separated by commas; 0 leaves a slot out of the war.
  const char* armies;
  Int16 cardMode;
  bool missions, supplyLimit;
  std::uint64_t seed;
};

// GoogleTest finds this by its name and argument type and uses it to describe a failed case;
// without it the struct would be printed as raw bytes.
void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.armies << " seed " << c.seed; }

class ComputerSoakTest : public ::testing::TestWithParam<SoakCase> {};

TEST_P(ComputerSoakTest, AWarKeepsTheBoardWholeAndEveryUnitAccounted) {
  const SoakCase& c = GetParam();
  AutoplayOptions options;
  ParseArmies(c.armies, options);
  options.cardMode = c.cardMode;
  options.maxCardValue = 30;
  options.missions = c.missions;
  options.limitSupplyLines = c.supplyLimit;
  // Bounds the length of the run, as a war between equal armies need not reach a winner soon.
  options.turnLimit = 80;
  AutoWar war(options, c.seed, KAVLOR_BUILD_DIR);
  war.Declare();
  Inspector inspector(war);
  const WarResult result = war.Play([&](const War& form, bool) {
    // A failed ASSERT only returns from AfterTick and the war plays on. Skipping the later ticks
    // keeps the first failure from being buried under others that follow from it.
    if (!::testing::Test::HasFatalFailure()) inspector.AfterTick(form);
  });
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_NE(result.how, "stalled");
  std::printf("%s: %s by army %d after %d turns, %d ticks, longest turn %d ticks\n", c.armies,
              result.how.c_str(), result.winner, result.turns, inspector.ticks(), inspector.longestTurn());
}

// The seeds are fixed, so a failing case can be run again by its name. GoogleTest accepts only
// letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(
    MixedStrengthsAndCardModes, ComputerSoakTest,
    ::testing::Values(
        SoakCase{"SixSmartFixed", "smart,smart,smart,smart,smart,smart", 1, false, true, 11},
        SoakCase{"AlternatingIncreasingMissions", "smart,average,smart,average,smart,average", 2, true, true,
                 12},
        SoakCase{"TwoArmiesNoCardsFreeMoves", "smart,average,0,0,0,0", 0, false, false, 13},
        SoakCase{"FourArmiesMissionsFreeMoves", "average,0,smart,0,average,smart", 1, true, false, 14},
        SoakCase{"SixAverageIncreasing", "average,average,average,average,average,average", 2, false, true,
                 15},
        SoakCase{"ThreeSmartNoCardsMissions", "0,smart,smart,0,smart,0", 0, true, true, 16},
        SoakCase{"TwoAgainstTwoFixed", "smart,smart,average,average,0,0", 1, false, true, 17},
        SoakCase{"TwoArmiesIncreasingMissionsFreeMoves", "average,smart,0,0,0,0", 2, true, false, 18},
        SoakCase{"ExpertAgainstSmartFixed", "smart,expert,0,0,0,0", 1, false, true, 19},
        SoakCase{"ExpertAmongFiveSmartIncreasingMissions", "smart,smart,expert,smart,smart,smart", 2, true,
                 true, 20},
        SoakCase{"ThreeExpertsNoCardsFreeMoves", "expert,average,expert,smart,expert,0", 0, false, false, 21},
        SoakCase{"ExpertsFixedMissionsFreeMoves", "expert,expert,0,average,0,0", 1, true, false, 22}),
    [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
