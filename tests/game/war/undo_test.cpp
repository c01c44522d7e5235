// Taking back a move: a human's placements and moves of its turn are undone
// one at a time, and an undo followed by the same command leaves the war, its
// file and its record as if nothing had been taken back. Nothing reaches
// behind a battle's dice, and computers and wars over the network have none.

#include <gtest/gtest.h>

#include <functional>

#include "game/computer/computer.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

struct Turn {
  Turn() {
    war.Start(test::BuildWorld());
    WarSetup setup;
    setup.startCountries = {14, 14, 14, 0, 0, 0};
    setup.kinds = {kHuman, kHuman, kSmartComputer, kHuman, kHuman, kHuman};
    setup.playerOneFirst = true;
    setup.limitSupplyLines = false;
    war.OpenSetup();
    war.Declare(setup);
    while (war.State().gameState == stSetup) clock.AdvanceTo(*clock.NextDue());
  }
  // The first and second of the army's countries that border one another.
  std::pair<Int16, Int16> OwnPair() const {
    for (Int16 a = 1; a <= kCountries; ++a)
      for (Int16 b : war.State().world[a].neighbours)
        if (b != 0 && war.State().owner[a] == 1 && war.State().owner[b] == 1) return {a, b};
    return {0, 0};
  }
  Int16 Own(int nth) const {
    for (Int16 c = 1; c <= kCountries; ++c)
      if (war.State().owner[c] == 1 && nth-- == 0) return c;
    return 0;
  }
  void PlaceAll() {
    war.Give({CommandKind::PickRate, kRateAll});
    war.Give({CommandKind::ClickMap, OwnPair().first});
  }
  rt::Clock clock;
  rt::Random random{11};
  War war{clock, random, nullptr, &TheComputerPlayers()};
};

}  // namespace

TEST(UndoTest, AnUndoThenTheSameCommandLeavesTheWarAsIfNothingHadBeenTakenBack) {
  using Steps = std::function<void(Turn&)>;
  auto click = [](Int16 (*country)(const Turn&)) {
    return [country](Turn& t) { t.war.Give({CommandKind::ClickMap, country(t)}); };
  };
  const struct {
    const char* what;
    Steps before;  // what the army did first, which stays
    Steps action;  // what is taken back and done again
  } cases[] = {
      {"a unit placed", [](Turn&) {}, click([](const Turn& t) { return t.Own(0); })},
      {"the second of two placements", click([](const Turn& t) { return t.Own(0); }),
       click([](const Turn& t) { return t.Own(3); })},
      {"every unit placed at once",
       [](Turn& t) {
         t.war.Give({CommandKind::PickRate, kRateAll});
       },
       click([](const Turn& t) { return t.Own(1); })},
      {"a move of one unit",
       [](Turn& t) {
         t.PlaceAll();
         t.war.Give({CommandKind::Move});
         t.war.Give({CommandKind::PickRate, 1});
         t.war.Give({CommandKind::ClickMap, t.OwnPair().second});
       },
       click([](const Turn& t) { return t.OwnPair().first; })},
      {"a second move of every unit",
       [](Turn& t) {
         t.PlaceAll();
         t.war.Give({CommandKind::Move});
         t.war.Give({CommandKind::PickRate, 1});
         t.war.Give({CommandKind::ClickMap, t.OwnPair().second});
         t.war.Give({CommandKind::ClickMap, t.OwnPair().first});
         t.war.Give({CommandKind::PickRate, kRateAll});
       },
       click([](const Turn& t) { return t.OwnPair().first; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Turn turn;
    c.before(turn);
    const std::string before = SaveWar(turn.war);
    c.action(turn);
    ASSERT_TRUE(turn.war.MayUndo());
    const std::string after = SaveWar(turn.war);
    ASSERT_NE(after, before);
    turn.war.Undo();
    EXPECT_TRUE(SaveWar(turn.war) == before);
    c.action(turn);
    EXPECT_TRUE(SaveWar(turn.war) == after);
  }
}

TEST(UndoTest, UndoGoesBackPlacementByPlacementToTheTurnsStartAndNoFurther) {
  Turn turn;
  const std::string start = SaveWar(turn.war);
  EXPECT_FALSE(turn.war.MayUndo());
  for (int i = 0; i < 3; ++i) turn.war.Give({CommandKind::ClickMap, turn.Own(i)});
  // A click that changes nothing (a country of another army) is nothing to take back.
  for (Int16 c = 1; c <= kCountries; ++c)
    if (turn.war.State().owner[c] != 1) {
      turn.war.Give({CommandKind::ClickMap, c});
      break;
    }
  int undone = 0;
  while (turn.war.MayUndo()) {
    turn.war.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, 3);
  EXPECT_TRUE(SaveWar(turn.war) == start);
}

TEST(UndoTest, NothingIsTakenBackBehindABattleNorInAComputersTurnNorOverTheNetwork) {
  // A battle round: the dice thrown stay thrown, and the placements before them too.
  Turn battle;
  battle.PlaceAll();
  const auto [from, to] = test::BestAttack(battle.war);
  ASSERT_NE(to, 0);
  battle.war.Give({CommandKind::Attack});
  battle.war.Give({CommandKind::ClickMap, to});
  battle.war.Give({CommandKind::ClickMap, from});
  battle.war.Give({CommandKind::ClickMap, to});
  ASSERT_GT(battle.war.Statistics().armies[1].battlesFought, 0);
  EXPECT_FALSE(battle.war.MayUndo());
  const std::string fought = SaveWar(battle.war);
  battle.war.Undo();
  EXPECT_TRUE(SaveWar(battle.war) == fought);

  // The computer's turn, and a human's next turn, keep nothing of the turn before.
  Turn passed;
  passed.PlaceAll();
  passed.war.Give({CommandKind::Pass});
  EXPECT_FALSE(passed.war.MayUndo());

  // A war over the network has no undo, and gets it back when it is over.
  Turn network;
  network.war.Give({CommandKind::ClickMap, network.Own(0)});
  network.war.SetUndoable(false);
  EXPECT_FALSE(network.war.MayUndo());
  network.war.Give({CommandKind::ClickMap, network.Own(1)});
  network.war.SetUndoable(true);
  EXPECT_FALSE(network.war.MayUndo());
}
