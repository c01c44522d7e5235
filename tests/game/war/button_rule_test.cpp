// A press the button rule refuses (a greyed or hidden button) changes nothing,
// whoever sends it: the war's own door, the window, the console. The network
// sends through the host, which answers it (tests/game/net/host_test.cpp).

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "game/console/console.h"
#include "game/war/commands.h"
#include "game/war/war_file.h"
#include "tests/game/war_edit.h"
#include "tests/kit/console_answers.h"
#include "tests/kit/headless.h"

using namespace kavlor;

namespace {

// Order matters here: the Headless base is built before form, which takes env, and console comes
// last because it is given form, messages and out.
class ButtonRuleTest : public ::testing::Test, protected kit::Headless<rt::ConsoleMessageBoxes> {
 protected:
  ButtonRuleTest() : Headless(KAVLOR_BUILD_DIR) {}
  void SetUp() override {
    form.Show();
    ASSERT_EQ(form.ExitCode(), 0);
    form.cmdSetupOk.Press();
    clock.Advance(42 * 100);
    // A human's turn begins with 3 units to place: Attack, Move and Pass are
    // greyed, Exchange and Cancel hidden.
    {
      // The inner block ends the edit before ShowAll runs, so the window is drawn from the
      // finished state.
      test::Edit war(form.war);
      for (Int16 k = 1; k <= kArmies; ++k) war->armies[k].kind = kHuman;
      war->currentArmy = 1;
      war->gameState = stPlacing;
      war->unitsToPlace = 3;
      war->buttons = {};
    }
    form.war.ShowAll();
  }

  ZarvoForm1 form{env};
  std::ostringstream out;
  Console console{form, messages, out};
};

// One copy of the war is saved before the first press. After each pairing of row and sender the
// war is saved again and must match it, so a refused press may not alter anything that SaveWar
// writes.
TEST_F(ButtonRuleTest, AGreyedOrHiddenButtonsCommandChangesNothingWhoeverSendsIt) {
  const struct {
    const char* sender;
    std::function<void(const CommandRow&)> press;
  } senders[] = {
      {"the war's own commands", [&](const CommandRow& s) { WarCommands(form.war).Give({s.kind}); }},
      {"the war's named command",
       [&](const CommandRow& s) {
         switch (s.kind) {
           case CommandKind::Attack:
             return form.war.Attack();
           case CommandKind::Move:
             return form.war.Move();
           case CommandKind::Pass:
             return form.war.Pass();
           case CommandKind::Exchange:
             return form.war.Exchange();
           // Every kind not named above lands here, so a further row with a button would be sent
           // as CancelCards until it gets its own case.
           default:
             return form.war.CancelCards();
         }
       }},
      {"the window's commands", [&](const CommandRow& s) { form.commands->Give({s.kind}); }},
      {"the window's button", [&](const CommandRow& s) { form.FindControl(s.control)->Press(); }},
      {"the console",
       [&](const CommandRow& s) {
         const auto answers = kit::ConsoleAnswers(console, out, "press " + std::string(s.control) + "\n");
         // Stops answers[0] being read from an empty list. The macro leaves this lambda only, so
         // the loop below carries on with the next sender.
         ASSERT_EQ(answers.size(), 1u);
         EXPECT_TRUE(answers[0].contains("error")) << answers[0].dump();
       }},
  };
  const std::string before = SaveWar(form.war);
  for (const CommandRow& row : CommandTable()) {
    if (row.button == nullptr) continue;
    // Guards the test itself: if the war allowed this command, the presses below would be legal
    // and would say nothing about refusals.
    ASSERT_FALSE(form.war.Allows({row.kind})) << row.name;
    for (const auto& sender : senders) {
      sender.press(row);
      EXPECT_EQ(SaveWar(form.war), before) << row.name << " through " << sender.sender;
    }
  }
  EXPECT_EQ(form.war.State().unitsToPlace, 3);
  EXPECT_EQ(form.war.State().currentArmy, 1) << "the turn has not moved on";
}

}  // namespace
