/*
 * Plays the attack part of a human turn through clicks on the map and buttons, and checks the
 * state, the units and the info lines after them. An attack first picks the defending country,
 * then draws units from neighbouring countries into a force, and a further click on the defender
 * fights a round; a click on an own country beside it then retreats. Country 5 is the target
 * throughout, and the dice are queued before the click that rolls them.
 */
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class AttackTest : public WarTest {
 protected:
  std::string Target() { return Trimmed(form.war.State().world[5].name); }
};

TEST_F(AttackTest, InvalidClicksAreIgnoredAndASingleUnitRestartsTheChoice) {
  Click(2);   // own country
  Click(30);  // touches none of the army's countries
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  Click(5);
  EXPECT_EQ(form.war.State().gameState, stAttackFrom);
  EXPECT_EQ(Info(), (std::vector<std::string>{"The Red Army attacks", Target(), "with", "", "",
                                              "<Click attacking country(s)>"}));
  Click(1);  // own, but not beside the target
  EXPECT_EQ(form.war.State().gameState, stAttackFrom);
  Click(6);  // a single unit cannot attack
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  EXPECT_EQ(Info().back(), "<Click defending country>");
}

// Country 2 starts with 8 units. At rate 5 the first click takes 5 and leaves 3; the second can
// take only 2, since one must stay, which makes a force of 7.
TEST_F(AttackTest, RatesDrawUnitsButAlwaysLeaveOneBehind) {
  Click(5);
  form.tfRate5.Press();
  Click(2);
  EXPECT_EQ(form.war.State().attackForce, 5);
  EXPECT_EQ(form.war.State().units[2], 3);
  EXPECT_EQ(Info(), (std::vector<std::string>{"The Red Army attacks", Target(), "with 5 units.", "",
                                              "<Click defending country>", "<Click attacking country(s)>"}));
  Click(2);
  EXPECT_EQ(form.war.State().attackForce, 7);
  EXPECT_EQ(form.war.State().units[2], 1);
  EXPECT_EQ(Info().size(), 5u) << "no hint once the first attacking country is down to one unit";
  Click(4);  // two units give one at any rate
  EXPECT_EQ(form.war.State().attackForce, 8);
  Click(4);
  EXPECT_EQ(form.war.State().attackForce, 8);
  EXPECT_FALSE(form.cmdEnd.enabled);

  Set(2, 1, 8);
  // The force of 8 from the first half is wiped directly in the war's state; otherwise the 7 units
  // drawn next would not be the whole force.
  test::Edit(form.war)->attackForce = 0;
  EnableTurnButtons(true);
  form.cmdAttack.Press();
  Click(5);
  form.tfRateAll.Press();
  Click(2);
  EXPECT_EQ(form.war.State().attackForce, 7);
  EXPECT_EQ(form.war.State().units[2], 1);
}

TEST_F(AttackTest, RetreatOneByOneEndsOnTheAttackPromptWithItsSummary) {
  Click(5);
  Click(2);
  Click(2);
  Click(2);
  ASSERT_EQ(form.war.State().attackForce, 3);
  QueueFaces({6, 6, 6, 1});  // one defender die against 6,6,6: the attacker loses nothing
  Click(5);
  ASSERT_EQ(form.war.State().gameState, stBattle);
  ASSERT_EQ(form.war.State().attackForce, 3);

  // The three units came from country 2 but may retreat to country 4, one per click at this rate.
  // Its 2 units become 5.
  Click(4);
  EXPECT_EQ(form.war.State().gameState, stRetreat);
  EXPECT_EQ(Info(), (std::vector<std::string>{"The Red Army ", "Retreats 1 unit  from", Target() + ",",
                                              "with 2 units left."}));
  Click(4);
  Click(4);
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  EXPECT_EQ(form.war.State().units[4], 5);
  EXPECT_EQ(Info(), (std::vector<std::string>{"The Red Army ", "Retreats 3 units from", Target() + ","}));
  EXPECT_TRUE(form.cmdEnd.enabled);
}

TEST_F(AttackTest, DoubleClickRunsRoundsOnTheTimerUntilAClickStopsThem) {
  Click(5);
  form.tfRateAll.Press();
  Click(2);  // a force of 7 against 3
  QueueFaces({6, 6, 6, 1});
  Click(5);
  // The double click fights a round at once, before any tick: the defenders go from 3 to 2 with
  // the click and to 1 here.
  QueueFaces({6, 6, 6, 1});
  form.Map1.DblClick();
  EXPECT_EQ(form.war.State().gameState, stAutoBattle);
  EXPECT_EQ(form.war.State().units[5], 1);
  EXPECT_TRUE(form.war.Timer1().Enabled());
  EXPECT_EQ(form.war.Timer1().Interval(), 300);

  const std::vector<std::string> report = Info();
  Click(30);  // any country stops the rounds
  EXPECT_EQ(form.war.State().gameState, stRetreat);
  // Ten intervals of 300 ms pass, enough to show that a running timer no longer fights.
  clock.Advance(3000);
  EXPECT_EQ(form.war.State().units[5], 1) << "ticks fight nothing in the retreat state";
  EXPECT_EQ(Info(), report);

  // From the retreat state a click on the target still fights another round.
  QueueFaces({6, 6, 6, 1});
  Click(5);  // attack again: the last defender falls
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  EXPECT_EQ(form.war.State().owner[5], 1);
}

}  // namespace
