// The expert computer player: its odds tables against values worked out by
// hand, its blindness to what a person in its seat cannot see, and its
// look-ahead on a copy of the war.

#include <gtest/gtest.h>

#include "game/computer/expert.h"
#include "tests/game/computer/computer_fixture.h"

namespace {

TEST(BattleOddsTest, RoundsAndBattlesHaveTheOddsWorkedOutByHand) {
  // Three dice against two, every die thrown: the classic 2890, 2611 and 2275 of 7776.
  const BattleOdds::Round three = BattleOdds::RoundOdds(3, 2, false);
  EXPECT_NEAR(three.p[0][2], 2890.0 / 7776, 1e-12);
  EXPECT_NEAR(three.p[1][1], 2611.0 / 7776, 1e-12);
  EXPECT_NEAR(three.p[2][0], 2275.0 / 7776, 1e-12);
  // One die against two: only the highest defence die counts.
  const BattleOdds::Round one = BattleOdds::RoundOdds(1, 2, false);
  EXPECT_NEAR(one.p[0][1], 55.0 / 216, 1e-12);
  EXPECT_NEAR(one.p[1][0], 161.0 / 216, 1e-12);
  // Optimised, two dice against two: a pair of 4 to 6 (9 of 36 throws) meets one die only.
  const BattleOdds::Round optimised = BattleOdds::RoundOdds(2, 2, true);
  EXPECT_NEAR(optimised.p[0][1] + optimised.p[1][0], 9.0 / 36, 1e-12);

  const struct {
    int attackers, defenders;
    bool optimise;
    double win;
  } battles[] = {
      {1, 1, false, 15.0 / 36},
      // Two dice against one: 125 of 216, else one die against one.
      {2, 1, false, 125.0 / 216 + (91.0 / 216) * (15.0 / 36)},
      {2, 1, true, 125.0 / 216 + (91.0 / 216) * (15.0 / 36)},  // one defender throws one die either way
      {5, 0, false, 1},
      {0, 3, false, 0},
  };
  for (const auto& b : battles) {
    SCOPED_TRACE(testing::Message() << b.attackers << " against " << b.defenders);
    EXPECT_NEAR(BattleOdds::For(b.optimise).Win(b.attackers, b.defenders), b.win, 1e-6);
  }
  // Larger forces win more often, and the optimised defence always helps the defender.
  const BattleOdds& plain = BattleOdds::For(false);
  const BattleOdds& defended = BattleOdds::For(true);
  for (int d = 1; d <= 20; ++d)
    for (int a = 1; a <= 20; ++a) {
      EXPECT_LE(plain.Win(a, d), plain.Win(a + 1, d) + 1e-6);
      EXPECT_LE(defended.Win(a, d), plain.Win(a, d) + 1e-6);
      EXPECT_LE(plain.Survivors(a, d), a + 1e-6);
    }
  // Past the table the odds follow the ratio of the forces.
  EXPECT_NEAR(plain.Win(400, 200), plain.Win(120, 60), 0.02);
}

class ExpertTest : public ComputerTest {
 protected:
  // Red, the expert, holds South America and two countries of Africa; the
  // rest is Green's and Blue's. What a person in Red's seat cannot see comes
  // from `seed`: the others' hands and missions, and the numbers the
  // generator holds ready for the dice.
  void Lay(int seed) {
    if (seed == 0) {
      start_ = form.war.State();
      startRandom_ = random.Save();
    }
    random.Restore(startRandom_);
    {
      test::Edit war(form.war);
      *war = start_;
      for (Int16 c = 1; c <= kCountries; ++c) {
        war->owner[c] = c % 3 == 0 ? 3 : 2;
        war->units[c] = static_cast<Int16>(1 + c % 4);
      }
      for (Int16 c : {10, 11, 12, 13, 21, 22}) war->owner[c] = 1;
      war->units[12] = 6;
      war->armies[1].kind = kExpertComputer;
      war->armies[1].hand = {kInfantry, kInfantry, kInfantry, kCavalry, kNoCard};
      war->armies[2].hand = seed == 0
                                ? std::array<Int16, kHandSize>{kWild, kCavalry, 0, 0, 0}
                                : std::array<Int16, kHandSize>{kArtillery, kArtillery, kInfantry, kWild, 0};
      war->armies[3].hand.fill(seed == 0 ? kNoCard : kCavalry);
      war->armies[2].mission = static_cast<Int16>(seed == 0 ? 3 : 9);
      war->armies[3].mission = static_cast<Int16>(seed == 0 ? 13 : 1);
      war->gameState = stPlacing;
      war->unitsToPlace = 5;
    }
    for (int i = 0; i < 6; ++i) random.Queue(seed == 0 ? 0.01 * i : 0.99 - 0.1 * i);
  }
  WarData start_;
  rt::Random::State startRandom_;
};

// Every step up to the first dice is the same whatever the others hold and
// whatever the dice will show, and draws nothing from the generator.
TEST_F(ExpertTest, ItsChoicesDoNotDependOnWhatItCannotSee) {
  std::vector<std::vector<Int16>> choices[2];
  for (int seed = 0; seed < 2; ++seed) {
    Lay(seed);
    const rt::Random::State before = form.war.RandomState();
    form.war.HandToComputer(1, kExpertComputer);  // its turn begins: the card check
    for (int tick = 0; tick < 12 && form.war.State().gameState != stAttackAdd; ++tick) {
      Tick();
      const WarData& w = form.war.State();
      std::vector<Int16> seen(w.units.begin() + 1, w.units.begin() + 1 + kCountries);
      for (Int16 v : {w.gameState, w.unitsToPlace, w.targetCountry, w.sourceCountry, w.computerClick,
                      w.attackForce, w.transferRate})
        seen.push_back(v);
      choices[seed].push_back(seen);
    }
    EXPECT_EQ(form.war.State().gameState, stAttackAdd) << "no attack chosen";
    EXPECT_EQ(form.war.RandomState().words, before.words);
    EXPECT_EQ(form.war.RandomState().queue, before.queue);
    EXPECT_EQ(form.war.State().armies[1].hand[0], kCavalry) << "its three infantry traded";
  }
  EXPECT_EQ(choices[0], choices[1]);
}

TEST(ExpertSightTest, OthersHandsAndMissionsAreHiddenItsOwnAreNot) {
  WarData war;
  war.currentArmy = 1;
  war.armies[1].hand = {kWild, kArtillery, 0, 0, 0};
  war.armies[2].hand = {kCavalry, kInfantry, kCavalry, 0, 0};
  war.armies[1].mission = 8;
  war.armies[2].mission = 3;
  war.deckCount = {0, 3, 4, 5, 1};
  for (const bool open : {false, true}) {
    war.cardsOpen = open;
    const WarData seen = SeenBy(war, 1);
    EXPECT_EQ(seen.armies[1].hand, war.armies[1].hand);
    EXPECT_EQ(seen.armies[1].mission, 8);
    EXPECT_EQ(seen.armies[2].mission, 0);
    EXPECT_EQ(seen.deckCount, (OneBased<Int16, 4>{}));
    const std::array<Int16, kHandSize> hidden = {kHiddenCard, kHiddenCard, kHiddenCard, 0, 0};
    EXPECT_EQ(seen.armies[2].hand, open ? war.armies[2].hand : hidden);
  }
}

// What it plays on when it looks ahead: the deck it cannot see is guessed
// whole less the cards in view, and the others' hidden cards stand for none,
// so that a card won on the copy is drawn from a deck that has cards.
TEST(ExpertSightTest, ItsGuessOfTheDeckIsTheWholeDeckLessTheCardsInView) {
  WarData war;
  war.currentArmy = 1;
  war.armies[1].hand = {kWild, kArtillery, kArtillery, 0, 0};
  war.armies[2].hand = {kCavalry, kInfantry, 0, 0, 0};
  war.deckCount = {0, 1, 1, 1, 0};
  for (const bool open : {false, true}) {
    war.cardsOpen = open;
    const WarData guess = GuessedBy(war, 1);
    EXPECT_EQ(guess.armies[1].hand, war.armies[1].hand);
    EXPECT_EQ(guess.deckCount,
              open ? (OneBased<Int16, 4>{0, 12, 13, 13, 1}) : (OneBased<Int16, 4>{0, 12, 14, 14, 1}));
    const std::array<Int16, kHandSize> none{};
    EXPECT_EQ(guess.armies[2].hand, open ? war.armies[2].hand : none);
  }
}

}  // namespace

// Its placement looks ahead on a copy of the war: the war itself gains the
// units placed and nothing else, no battle is fought in it and no number is
// drawn from its generator.
TEST_F(ExpertTest, LooksAheadOnACopyAndLeavesTheWarAsItWas) {
  Lay(0);
  const rt::Random::State before = form.war.RandomState();
  form.war.HandToComputer(1, kExpertComputer);  // its turn begins: the card check
  for (int tick = 0; tick < 4 && form.war.State().gameState != stPlacing; ++tick) Tick();
  ASSERT_EQ(form.war.State().gameState, stPlacing);
  const WarData placing = form.war.State();
  const auto statistics = form.war.Statistics().armies;
  Tick();
  const WarData& placed = form.war.State();
  EXPECT_EQ(placed.unitsToPlace, 0);
  int more = 0;
  for (Int16 c = 1; c <= kCountries; ++c) {
    EXPECT_EQ(placed.owner[c], placing.owner[c]) << "country " << c;
    EXPECT_GE(placed.units[c], placing.units[c]) << "country " << c;
    more += placed.units[c] - placing.units[c];
  }
  EXPECT_EQ(more, placing.unitsToPlace);
  EXPECT_EQ(placed.armies, placing.armies);
  EXPECT_EQ(form.war.Statistics().armies, statistics);
  EXPECT_EQ(form.war.RandomState().words, before.words);
  EXPECT_EQ(form.war.RandomState().queue, before.queue);
}

// With missions, taking an army's last country wins the war for whoever holds
// its wipe-out: the expert takes it only when that mission is its own.
TEST_F(ExpertTest, TakesAnArmysLastCountryOnlyForItsOwnMission) {
  struct Case {
    bool missions;
    Int16 mission;
    double atLeast, below;
  };
  for (const Case& c : {Case{false, 0, 4, 1e9}, Case{true, 3, 1000, 1e9}, Case{true, 13, -1e9, 0}}) {
    Lay(0);
    {
      test::Edit war(form.war);
      for (Int16 k = 1; k <= kCountries; ++k)
        if (war->owner[k] == 3) war->owner[k] = 2;
      war->owner[14] = 3;
      war->units[14] = 1;
      war->currentArmy = 1;
      war->missionsOn = c.missions;
      war->armies[1].mission = c.mission;
    }
    const double worth = Expert(form.war).WorthOf(14);
    EXPECT_GE(worth, c.atLeast) << "missions " << c.missions << ", mission " << c.mission;
    EXPECT_LT(worth, c.below) << "missions " << c.missions << ", mission " << c.mission;
  }
}

// At the end of its turn the whole force of a chain stands at its end and the
// countries it passed through hold one unit each: units shift back to the thin
// border beside it, and the shifts stop once neither side gains.
TEST_F(ExpertTest, ShiftsUnitsFromTheEndOfAChainToTheThinBorderBesideIt) {
  Lay(0);
  Int16 end = 0, thin = 0;
  {
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->gameState = stMoveTarget;
    war->unitsToPlace = 0;
    for (Int16 c = 1; c <= kCountries; ++c)
      if (war->owner[c] == 1) war->units[c] = 1;
  }
  const Expert look(form.war);
  for (Int16 a = 1; a <= kCountries && thin == 0; ++a) {
    if (form.war.State().owner[a] != 1 || !look.Frontier(a)) continue;
    for (Int16 b : form.war.State().world[a].neighbours)
      if (b != 0 && form.war.State().owner[b] == 1 && look.Frontier(b)) {
        end = a;
        thin = b;
        break;
      }
  }
  ASSERT_NE(thin, 0) << "two of its borders side by side";
  {
    test::Edit war(form.war);
    war->units[end] = 40;
  }
  const MovePlan first = Expert(form.war).BestMove();
  EXPECT_EQ(first.from, end);
  EXPECT_EQ(first.to, thin);
  EXPECT_GE(first.units, 1);
  EXPECT_LT(first.units, 40);
  int shifts = 0;
  for (MovePlan move = first; move.from != 0 && shifts < 50; move = Expert(form.war).BestMove(), ++shifts) {
    test::Edit war(form.war);
    war->units[move.from] = static_cast<Int16>(war->units[move.from] - move.units);
    war->units[move.to] = static_cast<Int16>(war->units[move.to] + move.units);
  }
  EXPECT_LT(shifts, 50) << "the shifts go on without end";
  EXPECT_GT(form.war.State().units[thin], 1);
}

// A border of a continent it holds gets units until it would fall to the
// stack beside it, grown by that army's next placement, at most three times
// in ten: as large as the stack only, it would still fall more often than not.
TEST_F(ExpertTest, ReinforcesAHeldContinentsBorderUntilItWouldHold) {
  Lay(0);
  const WarData& w = form.war.State();
  Int16 held = 0;
  for (Int16 k = 1; k <= kContinents && held == 0; ++k) {
    bool whole = true;
    for (Int16 c = w.continents[k].firstCountry; c <= w.continents[k].lastCountry; ++c)
      whole = whole && w.owner[c] == 1;
    if (whole) held = k;
  }
  ASSERT_NE(held, 0) << "Red holds South America";
  Int16 border = 0, enemy = 0;
  for (Int16 b : w.continents[held].borders)
    for (Int16 n : w.world[b].neighbours)
      if (b != 0 && n != 0 && border == 0 && w.owner[n] != 1) {
        border = b;
        enemy = n;
      }
  ASSERT_NE(border, 0);
  {
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->unitsToPlace = 60;
    for (Int16 n : war->world[border].neighbours)
      if (n != 0 && war->owner[n] != 1) war->units[n] = 1;
    war->units[enemy] = 8;
  }
  int countries = 0;
  for (Int16 c = 1; c <= kCountries; ++c) countries += w.owner[c] == w.owner[enemy];
  const int grown = 8 - 1 + static_cast<int>(1.5 * std::max(3, countries / 3));
  Expert(form.war).Place();
  EXPECT_EQ(w.unitsToPlace, 0);
  EXPECT_GT(w.units[border], 8 + 3) << "more than the stack beside it and three";
  EXPECT_LE(BattleOdds::For(w.optimiseDefence).Win(grown, w.units[border]), 0.3);
}

// The look-ahead's standing counts a mission's progress: it grows with each
// country that brings the mission nearer, and is nothing without missions.
TEST_F(ExpertTest, AMissionsProgressGrowsAsItNears) {
  struct Case {
    bool missions;
    Int16 mission;
    Int16 taken;  // a country that turns Red's
  };
  // 9 names North America and Africa: 21 and 22 are Africa's, 23 lies there too.
  for (const Case& c : {Case{true, 9, 23}, Case{true, 2, 1}, Case{true, 13, 3}, Case{false, 9, 23}}) {
    Lay(0);
    {
      test::Edit war(form.war);
      war->missionsOn = c.missions;
      war->armies[1].mission = c.mission;
      war->owner[1] = 2;
    }
    const double before = Expert(form.war, 1).MissionProgress();
    test::Edit(form.war)->owner[c.taken] = 1;
    const double after = Expert(form.war, 1).MissionProgress();
    if (c.missions) {
      EXPECT_GT(after, before) << "mission " << c.mission;
    } else {
      EXPECT_EQ(before, 0);
      EXPECT_EQ(after, 0);
    }
  }
}
