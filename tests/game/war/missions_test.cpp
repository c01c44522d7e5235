/*
 * Checks secret missions: which ones are dealt, when they are judged and what the mission box
 * says. Continent and country-count missions are judged as the holder's turn begins, while
 * wipe-out missions are judged on map clicks, also in another army's turn. Mission numbers up to 6
 * name the army to be wiped out; the numbers from 7 on are about territory.
 */
#include <set>

#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class MissionsTest : public WarTest {
 protected:
  void HoldContinents(Int16 army, std::initializer_list<Int16> continents) {
    // The whole board first goes to another army, so nothing held in an earlier case is left over.
    for (Int16 c = 1; c <= kCountries; ++c) Set(c, army == 1 ? 2 : 1, 1);
    for (Int16 k : continents)
      for (Int16 c = form.war.State().continents[k].firstCountry;
           c <= form.war.State().continents[k].lastCountry; ++c)
        Set(c, army, 1);
  }
  // A war declared with missions, `players` armies of 42 / players countries each.
  void DeclareWithMissions(Int16 players) {
    WarSetup setup;
    // The division must come out even for the counts to cover the board: 3 players get 14 each and
    // 2 get 21, while 4 would leave 2 countries over.
    for (Int16 k = 1; k <= players; ++k)
      setup.startCountries[k - 1] = static_cast<Int16>(kCountries / players);
    setup.missions = true;
    form.war.Declare(setup);
  }
};

TEST_F(MissionsTest, DealGivesEveryArmyADifferentFairMission) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    random.Seed(seed);
    DeclareWithMissions(3);
    std::set<Int16> dealt;
    for (Int16 k = 1; k <= 3; ++k) {
      const Int16 m = form.war.State().armies[k].mission;
      // Mission k would tell army k to wipe out itself.
      EXPECT_NE(m, k);
      EXPECT_TRUE(m >= 7 || m <= 3) << "no wipe-out of an army not in the war";
      // insert reports false when the mission was already dealt to an earlier army.
      EXPECT_TRUE(dealt.insert(m).second);
    }
    DeclareWithMissions(2);
    for (Int16 k = 1; k <= 2; ++k)
      EXPECT_GE(form.war.State().armies[k].mission, 7) << "a war of two has no wipe-out";
  }
}

TEST_F(MissionsTest, HeldMissionsAreJudgedWhenTheTurnBegins) {
  struct Case {
    Int16 mission;
    std::initializer_list<Int16> held;
    bool wins;
  } cases[] = {
      {8, {5, 4}, true},     {8, {5}, false},    {11, {3, 2, 6}, true}, {11, {3, 2}, false},
      {12, {3, 6, 1}, true}, {10, {1, 6}, true}, {7, {5, 2}, true},     {9, {1, 3}, false},
  };
  for (const Case& c : cases) {
    HoldContinents(1, c.held);
    test::Edit(form.war)->armies[1].mission = c.mission;
    TurnOfTheRedArmy();
    EXPECT_EQ(form.war.State().gameState == stGameOver, c.wins) << "mission " << c.mission;
  }
  test::Edit(form.war)->armies[1].mission = 13;
  // 23 and 24 lie on either side of the limit, so a comparison off by one would show.
  for (Int16 held : {23, 24}) {
    for (Int16 c = 1; c <= kCountries; ++c) Set(c, c <= held ? 1 : 2, 1);
    TurnOfTheRedArmy();
    EXPECT_EQ(form.war.State().gameState == stGameOver, held == 24);
  }
  EXPECT_EQ(form.war.State().victoryText,
            "The Red Army \r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\n24 countries.");
}

TEST_F(MissionsTest, WipeOutWinsAtOnceDuringAnotherArmysTurn) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, c % 3 + 1, 2);  // armies 1, 2, 3
  test::Edit(form.war)->armies[3].mission = 2;
  // Army 1 will hold 28 countries after the conquest, enough for mission 13. That one is not
  // judged in mid-turn, so the win must go to army 3.
  test::Edit(form.war)->armies[1].mission = 13;
  // Every click on the map judges the wipe-outs; one on an own country changes nothing else.
  Click(3);
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  for (Int16 c = 1; c <= kCountries; ++c)
    if (form.war.State().owner[c] == 2) Set(c, 1, 2);  // army 1 takes army 2's last countries
  Click(3);
  EXPECT_EQ(form.war.State().gameState, stGameOver);
  EXPECT_EQ(form.backColor, form.war.State().armies[3].color);
  EXPECT_EQ(form.war.State().victoryText,
            "The Blue Army \r\nhas WON THE GAME!\r\n\r\nBy wiping out \r\nThe Green Army.");
}

TEST_F(MissionsTest, WipeOutHolderWithoutCountriesDoesNotWin) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 2);
  Set(42, 3, 2);  // the Red Army does not hold the whole world
  // Army 2 is gone, which is what mission 2 asks for, but army 4 holds no country itself.
  test::Edit(form.war)->armies[4].mission = 2;
  Click(1);
  EXPECT_NE(form.war.State().gameState, stGameOver);
}

TEST_F(MissionsTest, SeeMissionShowsAHumansMissionAndMocksAComputer) {
  test::Edit(form.war)->missionsOn = true;
  test::Edit(form.war)->armies[1].mission = 8;
  messages.Answer(rt::MsgResult::Ok);
  form.mnuMissionSee.Press();
  EXPECT_EQ(messages.Shown().back(),
            (rt::MessageBoxRequest{
                "The Red Army :\r\nYou must conquer Asia and Africa \r\nand hold them for your next turn.",
                "Missions"}));

  test::Edit(form.war)->armies[1].kind = kSmartComputer;
  struct Case {
    std::vector<double> r;
    const char* title;
  } cases[] = {{{0.6}, "SPRUNG!"},
               {{0.2, 0.7}, "Stop peeking!"},
               {{0.2, 0.2, 0.9}, "Conspiracy."},
               {{0.2, 0.2, 0.2, 0.5}, "NO!"},
               {{0.2, 0.2, 0.2, 0.2}, "You intolerable species"}};
  for (const Case& c : cases) {
    for (double r : c.r) random.Queue(r);
    messages.Answer(rt::MsgResult::Ok);
    form.mnuMissionSee.Press();
    EXPECT_EQ(messages.Shown().back().title, c.title);
    // An empty queue shows that the chain stopped exactly where the case says.
    EXPECT_EQ(random.Queued(), 0u) << c.title;
  }
  {
    test::Edit war(form.war);
    war->missionsOn = false;
    war->armies[1].mission = 0;
  }
  messages.Answer(rt::MsgResult::Ok);
  // Army 1 is still a computer here, but with missions off the plain aim is shown and no joke is
  // drawn.
  form.mnuMissionSee.Press();
  EXPECT_EQ(messages.Shown().back().text,
            "The Red Army :\r\nYou must wipe out all other players and conquer the world.");
}

}  // namespace
