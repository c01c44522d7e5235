// Two humans play a whole war through the console, each turn the same plain
// way: a full hand traded, all units onto the strongest front, then attack
// the weakest neighbour with everything until nothing is left to attack from.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/console/console.h"

using namespace kavlor;

namespace {

// Plays by reading the war's state directly to choose each move, but acts only through console
// commands, so every move passes the same checks as typed input.
class ScriptedWarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_EQ(form.ExitCode(), 0);
  }
  void Run(const std::string& line) {
    ++commands;
    console.Execute(line);
    // A fatal failure leaves only this function, and the caller carries on. The output is then not
    // cleared, so the commands that follow fail as well.
    ASSERT_EQ(out.str().find("error"), std::string::npos) << line << ": " << out.str();
    out.str("");
  }
  bool BordersEnemy(Int16 c) const {
    // A 0 among the neighbours is an unused slot, not a country.
    for (Int16 n : form.war.State().world[c].neighbours)
      if (n != 0 && form.war.State().owner[n] != form.war.State().currentArmy) return true;
    return false;
  }
  // The army's strongest country on a front; 0 when it has none worth attacking from.
  Int16 Front(Int16 least) const {
    // The comparison is strict, so of equally strong countries the lowest number wins.
    Int16 best = 0;
    for (Int16 c = 1; c <= kCountries; ++c)
      if (form.war.State().owner[c] == form.war.State().currentArmy && BordersEnemy(c) &&
          form.war.State().units[c] >= least &&
          (best == 0 || form.war.State().units[c] > form.war.State().units[best]))
        best = c;
    return best;
  }
  Int16 WeakestEnemyBeside(Int16 c) const {
    // Stays 0 only if no neighbour is hostile, which cannot happen for a country that Front
    // returned.
    Int16 weakest = 0;
    for (Int16 n : form.war.State().world[c].neighbours)
      if (n != 0 && form.war.State().owner[n] != form.war.State().currentArmy &&
          (weakest == 0 || form.war.State().units[n] < form.war.State().units[weakest]))
        weakest = n;
    return weakest;
  }
  // Five cards must be traded: the first set found among them.
  void TradeCards() {
    // A reference into the live war, not a copy: the trade changes the hand, so the search returns
    // right after it.
    const auto& hand = form.war.State().armies[form.war.State().currentArmy].hand;
    Run("press cmdExchange");
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b)
        for (int c = b + 1; c < 5; ++c)
          if (form.war.ValueOfSet(hand[a], hand[b], hand[c]) > 0) {
            // Turns a slot counted from 0 into a position in the card box: slots 0, 1 and 2 give
            // 20, 66 and 112.
            for (int slot : {a, b, c}) Run("cards " + std::to_string(46 * slot + 20));
            Run("answer OK");
            Run("press cmdExchange");
            return;
          }
  }
  void PlayTurn() {
    if (form.war.State().gameState == stMustExchange) {
      TradeCards();
      ++trades;
    }
    while (form.war.State().gameState == stPlacing) {
      Run("press tfRateAll");
      Run("click " + std::to_string(Front(1)));
    }
    while (form.war.State().gameState == stAttackTarget) {
      // Countries with fewer than three units are left out, so the attacks stop once no front is
      // that strong.
      const Int16 from = Front(3);
      if (from == 0) break;
      const Int16 target = WeakestEnemyBeside(from);
      // The target is clicked first and the attacking country second; further clicks on the target
      // then carry the battle on until the state changes.
      Run("click " + std::to_string(target));
      Run("press tfRateAll");
      Run("click " + std::to_string(from));
      while (form.war.State().gameState == stAttackAdd || form.war.State().gameState == stBattle)
        Run("click " + std::to_string(target));
    }
    // Taking the last country ends the game in the middle of a turn, and then there is no turn
    // left to end.
    if (form.war.State().gameState != stGameOver) Run("press cmdEnd");
  }

  rt::Clock clock;
  rt::Random random{2024};
  ConsoleMessageBoxes boxes;
  rt::Environment env{clock, random, boxes, KAVLOR_BUILD_DIR};
  ZarvoForm1 form{env};
  std::ostringstream out;
  Console console{form, boxes, out};
  int commands = 0;
  int trades = 0;
};

TEST_F(ScriptedWarTest, TwoHumansPlayAWarToItsEnd) {
  // Four armies go from 7 countries to 0, which frees 28. The first two take 14 each and reach 21,
  // so all 42 are still dealt.
  for (const char* up : {"UpDown3", "UpDown4", "UpDown5", "UpDown6"})
    for (int i = 0; i < 7; ++i) Run(std::string("updown ") + up + " down");
  for (int i = 0; i < 14; ++i) Run("updown UpDown1 up");
  for (int i = 0; i < 14; ++i) Run("updown UpDown2 up");
  Run("press optPlr1");
  Run("press cmdSetupOk");
  Run("tick 4200");
  ASSERT_EQ(form.war.State().gameState, stPlacing);
  ASSERT_EQ(form.war.State().playerCount, 2);

  // The limit keeps a war that never finishes from hanging the test; the state check after the
  // loop then fails.
  for (int turn = 0; turn < 400 && form.war.State().gameState != stGameOver; ++turn) {
    // Passes on a fatal failure from the helpers, which would otherwise end only the helper and
    // let the loop continue.
    ASSERT_NO_FATAL_FAILURE(PlayTurn());
  }
  ASSERT_EQ(form.war.State().gameState, stGameOver);
  const Int16 winner = form.war.State().currentArmy;
  for (Int16 c = 1; c <= kCountries; ++c) EXPECT_EQ(form.war.State().owner[c], winner);
  // The change from game over to finished waits on the game clock.
  Run("tick 2000");
  EXPECT_EQ(form.war.State().gameState, stFinished);
  EXPECT_EQ(form.pctInfo.TextLines().at(2), "has WON THE GAME!");
  Run("screenshot " + std::string(KAVLOR_TEST_OUTPUT_DIR) + "/victory.png");
  RecordProperty("commands", commands);
  RecordProperty("trades", trades);
}

}  // namespace
