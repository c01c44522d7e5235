// A war with no window at all: two human armies play it to the end through the
// war's commands alone, and a view that only keeps count checks that every
// change of the board was reported to it, in order. The war's statistics must
// match what the test counted itself.

#include <gtest/gtest.h>

#include <utility>

#include "game/war/war.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

// The board as a screen would show it, built only from what the war reports.
class CountingView : public View {
 public:
  explicit CountingView(const War& war) : war_(war) {}

  void CountryPainted(Int16 country) override {
    shownUnits[country] = war_.State().units[country];
    shownColor[country] = war_.State().countryColor[country];
  }
  void UnitsChanged(Int16 country, Int16 before) override {
    EXPECT_EQ(before, shownUnits[country]) << "country " << country << " showed another count";
    shownUnits[country] = war_.State().units[country];
  }
  void InfoPrinted(const InfoLine&) override { ++infoLines; }
  void DiceShown(int first, int last) override {
    for (int i = first; i <= last; ++i) {
      const Int16 face = war_.State().dice[i];
      if (face == 0) continue;
      if (i <= 3) {
        ++attackDice[war_.State().currentArmy][face];
      } else {
        ++defenceDice[war_.State().owner[war_.State().targetCountry]][face];
      }
    }
  }
  void Message(const std::string& text, const std::string&) override { messages.push_back(text); }

  OneBased<Int16, kCountrySlots> shownUnits{};
  OneBased<rt::Color, kCountrySlots> shownColor{};
  int infoLines = 0;
  std::vector<std::string> messages;
  OneBased<std::array<int, 7>, kArmies> attackDice{}, defenceDice{};

 private:
  const War& war_;
};

// The own country with the most units that borders an enemy.
Int16 Front(const War& war) {
  Int16 front = 0;
  for (Int16 c = 1; c <= kCountries; ++c)
    if (war.State().owner[c] == war.State().currentArmy &&
        [&] {
          for (Int16 n : war.State().world[c].neighbours)
            if (n != 0 && war.State().owner[n] != war.State().currentArmy) return true;
          return false;
        }() &&
        (front == 0 || war.State().units[c] > war.State().units[front]))
      front = c;
  return front;
}

TEST(BareWarTest, TwoHumansPlayAWholeWarThroughCommandsAlone) {
  rt::Clock clock;
  rt::Random random(11);
  War war(clock, random);
  CountingView view(war);
  war.SetView(&view);
  war.Start(test::BuildWorld());
  war.OpenSetup();
  war.SetCardMode(1);
  WarSetup setup;
  setup.startCountries = {21, 21, 0, 0, 0, 0};
  setup.kinds = {kHuman, kHuman, kHuman, kHuman, kHuman, kHuman};
  setup.playerOneFirst = true;
  war.Declare(setup);
  ASSERT_EQ(war.State().gameState, stSetup);
  clock.Advance(42 * war.State().warSpeed);  // the deal, one country a tick
  ASSERT_EQ(war.State().gameState, stPlacing);
  for (Int16 c = 1; c <= kCountries; ++c) {
    ASSERT_EQ(view.shownUnits[c], 1) << c;
    ASSERT_EQ(view.shownColor[c], war.State().armies[war.State().owner[c]].color) << c;
  }

  int turns = 0, conquests = 0, trades = 0;
  struct Counted {
    int battles = 0, conquered = 0, lost = 0, sets = 0, value = 0;
  };
  OneBased<Counted, kArmies> counted{};
  for (int step = 0; step < 20000 && war.State().gameState != stGameOver; ++step) {
    const OneBased<Int16, kCountrySlots> before = war.State().owner;
    switch (war.State().gameState) {
      case stMustExchange:
      case stCardPanel: {
        // Pick the first set the hand holds and trade it.
        const auto& hand = war.State().armies[war.State().currentArmy].hand;
        bool traded = false;
        for (int a = 0; a < kHandSize && !traded; ++a)
          for (int b = a + 1; b < kHandSize && !traded; ++b)
            for (int c = b + 1; c < kHandSize && !traded; ++c) {
              if (war.ValueOfSet(hand[a], hand[b], hand[c]) == 0) continue;
              if (war.State().gameState == stMustExchange) war.Exchange();  // opens the card box
              for (int slot : {a, b, c}) war.ClickCards(46 * slot + 10);
              ++counted[war.State().currentArmy].sets;
              counted[war.State().currentArmy].value += war.ValueOfSet(hand[a], hand[b], hand[c]);
              war.Exchange();
              traded = true;
            }
        ASSERT_TRUE(traded) << "a full hand always holds a set";
        ++trades;
        break;
      }
      case stPlacing:
        war.PickRate(9999);
        war.ClickMap(Front(war));
        break;
      case stAttackTarget: {
        const auto [from, to] = test::BestAttack(war);
        if (to == 0) {
          war.Pass();
          ++turns;
          break;
        }
        war.ClickMap(to);    // the defender
        war.ClickMap(from);  // the attacker, with all but one unit
        war.ClickMap(to);    // the first round
        ++counted[war.State().currentArmy].battles;
        break;
      }
      case stBattle:
        war.ClickMap(war.State().targetCountry);
        break;
      default:
        FAIL() << "a human has nothing to do in " << StateName(war.State().gameState);
    }
    for (Int16 c = 1; c <= kCountries; ++c) {
      if (war.State().owner[c] != before[c]) {
        ++conquests;
        ++counted[war.State().owner[c]].conquered;
        ++counted[before[c]].lost;
      }
      ASSERT_EQ(view.shownUnits[c], war.State().units[c]) << "country " << c << " after step " << step;
      ASSERT_EQ(view.shownColor[c], war.State().armies[war.State().owner[c]].color) << "country " << c;
    }
  }
  ASSERT_EQ(war.State().gameState, stGameOver);
  const Int16 winner = war.State().owner[1];
  for (Int16 c = 1; c <= kCountries; ++c) EXPECT_EQ(war.State().owner[c], winner);
  EXPECT_TRUE(war.State().victoryText.starts_with(war.State().armies[winner].name))
      << war.State().victoryText;
  EXPECT_GT(turns, 2);
  EXPECT_GT(conquests, 21);
  EXPECT_GT(trades, 0);
  EXPECT_GT(view.infoLines, 0);
  EXPECT_TRUE(view.messages.empty());
  // The statistics count what the test counted.
  for (Int16 k = 1; k <= 2; ++k) {
    const ArmyStatistics& s = war.Statistics().armies[k];
    EXPECT_EQ(s.battlesFought, counted[k].battles) << k;
    EXPECT_EQ(s.battlesWon, counted[k].conquered) << k;
    EXPECT_EQ(s.countriesConquered, counted[k].conquered) << k;
    EXPECT_EQ(s.countriesLost, counted[k].lost) << k;
    EXPECT_EQ(s.setsTraded, counted[k].sets) << k;
    EXPECT_EQ(s.cardValue, counted[k].value) << k;
    EXPECT_EQ(s.attackDice, view.attackDice[k]) << k;
    EXPECT_EQ(s.defenceDice, view.defenceDice[k]) << k;
  }
  // The board at the start of every turn, and at the victory in the last one.
  const std::vector<BoardSample>& board = war.Statistics().board;
  ASSERT_EQ(board.size(), static_cast<std::size_t>(turns + 2));
  EXPECT_EQ(board.front().turn, 1);
  EXPECT_EQ(board.front().countries[1] + board.front().countries[2], kCountries);
  EXPECT_EQ(board.back().turn, turns + 1);
  EXPECT_EQ(board.back().countries[winner], kCountries);
  EXPECT_EQ(board.back().continents[winner], kContinents);
  int units = 0;
  for (Int16 c = 1; c <= kCountries; ++c) units += war.State().units[c];
  EXPECT_EQ(board.back().units[winner], units);
  // The victory picture follows after two seconds.
  clock.Advance(2000);
  EXPECT_EQ(war.State().gameState, stFinished);
  EXPECT_EQ(war.State().info.back().text, war.State().victoryText);
}

}  // namespace
