/*
 * Drives the setup panel as a player would, by pressing its controls, and checks the war that
 * comes out of it. The tests follow one path: choose countries, kinds and options, declare war,
 * let the clock run the deal, and arrive at the first turn. Along the way they check refused
 * setups, cancelling at different moments, and what keyboard and clicks may reach while the panel
 * or the deal is active. Time passes only when a test advances the clock.
 */
#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class NewWarTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
  // Clicks the arrow one step at a time, because each step is judged against the sum of 42 on its
  // own and may be taken back while earlier ones hold.
  void Step(Int16 army, int times, bool up) {
    for (int i = 0; i < times; ++i) up ? form.UpDown[army].Up() : form.UpDown[army].Down();
  }
  std::string Shown(Int16 army) { return form.plrStrt[army].Text(); }
  // Finds the X without knowing its colour: in an unmarked box every pixel equals the first, so a
  // single different pixel means something is drawn on it.
  bool ColourBoxMarked(Int16 army) {
    const rt::Bitmap& box = form.pctArmyColor[army].Image();
    for (rt::Color c : box.Pixels())
      if (c != box.Pixels()[0]) return true;
    return false;
  }
  void Declare() { form.cmdSetupOk.Press(); }
  // How many pixels of the country's interior show the colour on screen.
  int Showing(Int16 country, rt::Color colour) {
    const CountryRecord& c = form.war.State().world[country];
    int count = 0;
    // The mask picture decides what belongs to the country: a white pixel at an offset from
    // maskLeft and maskTop is interior, and the same offset from mapLeft and mapTop finds it on
    // the drawn map. Other pixels of the rectangle are skipped, so a neighbour's colour cannot be
    // counted.
    for (int y = 0; y < c.mapHeight; ++y)
      for (int x = 0; x < c.mapWidth; ++x)
        if (form.mask4.pctMsk.Image().GetPixel(c.maskLeft + x, c.maskTop + y) == kWhite &&
            form.Map1.ScreenImage().GetPixel(c.mapLeft + x, c.mapTop + y) == colour)
          ++count;
    return count;
  }
  // One tick per country, so 4200 at a speed of 100. It may also be called part way through a
  // deal, since the timer stops by itself after the last country.
  void FinishDeal() { clock.Advance(42 * form.war.State().warSpeed); }
};

TEST_F(NewWarTest, StartingCountriesNeverSumPast42) {
  Step(1, 1, true);
  EXPECT_EQ(Shown(1), "7") << "a step past 42 is taken back";
  Step(1, 7, false);
  EXPECT_EQ(Shown(1), "0");
  EXPECT_TRUE(ColourBoxMarked(1)) << "an army out of the war shows X";
  // Nine steps are asked for but seven hold: army 1 gave up 7 countries, so army 2 climbs from 7
  // to 14 and the sum is 42 again.
  Step(2, 9, true);
  EXPECT_EQ(Shown(2), "14");
  Step(1, 1, true);
  EXPECT_EQ(Shown(1), "0") << "the sum is 42 already";
  Step(2, 1, false);
  Step(1, 1, true);
  EXPECT_EQ(Shown(1), "1");
  EXPECT_FALSE(ColourBoxMarked(1));
}

TEST_F(NewWarTest, DeclareWarRefusesTooFewPlayersOrCountriesLeftOver) {
  Step(1, 7, false);
  // The answer has to be waiting beforehand, because the message box opens inside Declare.
  messages.Answer(rt::MsgResult::Ok);
  Declare();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0], (rt::MessageBoxRequest{"There are still some countries left.", "Setup"}));
  EXPECT_EQ(form.war.State().playerCount, 6);
  EXPECT_TRUE(form.Setup.visible);

  // Armies 2 to 5 drop to 0 and army 6 climbs from 7 to 41, which leaves a single player and also
  // one country over. Both refusals would apply, and the one about players must win.
  for (Int16 k = 2; k <= 5; ++k) Step(k, 7, false);
  Step(6, 34, true);
  EXPECT_EQ(Shown(6), "41");
  messages.Answer(rt::MsgResult::Ok);
  Declare();
  EXPECT_EQ(messages.Shown().back(), (rt::MessageBoxRequest{"You need more players than that.", "Setup"}));
  EXPECT_EQ(form.war.State().playerCount, 6);
  EXPECT_EQ(form.war.State().gameState, stSetup);

  Step(1, 1, true);  // 41 and 1: a war of two
  Declare();
  EXPECT_EQ(form.war.State().playerCount, 2);
  EXPECT_FALSE(form.Setup.visible);
  EXPECT_EQ(form.pctInfo.TextLines(), std::vector<std::string>{"Setting up the board..."});
}

TEST_F(NewWarTest, PlayerOneStartsWithTheNextArmyWhenRedSitsOut) {
  Step(1, 7, false);
  Step(2, 7, true);
  form.optPlr1.Press();
  Declare();
  EXPECT_EQ(form.war.State().currentArmy, 2);
  EXPECT_EQ(form.war.State().armies[1].startCountries, 0);
  EXPECT_EQ(form.war.State().armies[2].startCountries, 14);
}

TEST_F(NewWarTest, PanelChoicesBecomeTheWar) {
  form.optAuto2[1].Press();
  form.optHuman[3].Press();
  form.OptionIncrease.Press();
  form.UpDown7.Up();
  form.chkHidden.Press();
  form.chkMissions.Press();
  // A press toggles the box instead of setting it. This one starts ticked, so the press turns the
  // supply limit off.
  form.chkLimitMoves.Press();
  form.chkFast.Press();
  Declare();
  EXPECT_EQ(form.war.State().armies[1].kind, kSmartComputer);
  EXPECT_EQ(form.war.State().armies[3].kind, kHuman);
  // Army 5 was not touched, so this is the kind the panel starts with.
  EXPECT_EQ(form.war.State().armies[5].kind, kAverageComputer);
  EXPECT_EQ(form.war.State().cardMode, 2);
  EXPECT_EQ(form.war.State().maxCardValue, 55);
  EXPECT_FLOAT_EQ(form.war.State().cardFactor, 4.3f);
  EXPECT_TRUE(form.war.State().cardsOpen);
  EXPECT_TRUE(form.war.State().missionsOn);
  EXPECT_FALSE(form.war.State().limitSupplyLines);
  EXPECT_EQ(form.war.State().warSpeed, 12);
  EXPECT_EQ(form.war.Timer1().Interval(), 12);
}

TEST_F(NewWarTest, CardOptionsEnableTheirControls) {
  form.OptionNone.Press();
  EXPECT_FALSE(form.chkHidden.enabled);
  EXPECT_FALSE(form.UpDown7.enabled);
  EXPECT_FLOAT_EQ(form.war.State().cardFactor, 1.2f);
  form.OptionIncrease.Press();
  EXPECT_TRUE(form.chkHidden.enabled);
  EXPECT_TRUE(form.maxCard.enabled);
  EXPECT_EQ(form.chkHidden.Value(), rt::kChecked) << "the Hidden box keeps its value";
  form.OptionFixed.Press();
  EXPECT_FALSE(form.maxCard.enabled);
  EXPECT_EQ(form.war.State().cardMode, 1);
}

TEST_F(NewWarTest, DealAnimationPaintsOneCountryATickThenTheFirstTurnBegins) {
  form.optPlr1.Press();
  Declare();
  EXPECT_EQ(form.war.State().gameState, stSetup);
  for (int tick = 1; tick <= 41; ++tick) {
    // Seeing this tick's country painted and the next one still unpainted pins the pace to exactly
    // one country a tick. The loop ends at 41 because it looks one entry ahead, up to
    // dealOrder[42]; the last tick is taken separately below, as it also ends the deal.
    clock.Advance(100);
    const Int16 dealt = form.war.State().dealOrder[tick], next = form.war.State().dealOrder[tick + 1];
    ASSERT_GT(Showing(dealt, form.war.State().countryColor[dealt]), 0) << "tick " << tick;
    ASSERT_EQ(Showing(next, form.war.State().countryColor[next]), 0) << "tick " << tick;
    ASSERT_EQ(form.war.State().gameState, stSetup);
  }
  clock.Advance(100);
  EXPECT_FALSE(form.war.Timer1().Enabled());
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_EQ(form.war.State().currentArmy, 1);
  EXPECT_EQ(form.war.State().unitsToPlace, 3);
  EXPECT_EQ(form.pctInfo.backColor, form.war.State().armies[1].color);
  EXPECT_EQ(form.backColor, kLightGrey);
  EXPECT_EQ(form.pctInfo.TextLines(),
            (std::vector<std::string>{"The Red Army's turn.", "You have  3  units to place.", "", "", "",
                                      "<Click destination country>"}));
  for (Int16 c = 1; c <= kCountries; ++c) EXPECT_EQ(form.war.State().units[c], 1);

  rt::SavePng(rt::RenderForm(form), std::string(KAVLOR_TEST_OUTPUT_DIR) + "/first_turn.png");
}

TEST_F(NewWarTest, CancelSetUpResumesWhateverWasGoingOn) {
  rt::SavePng(rt::RenderForm(form), std::string(KAVLOR_TEST_OUTPUT_DIR) + "/setup_panel.png");
  const rt::Color startColour = rt::kColorActiveBorder;
  form.cmdSUPcncl.Press();
  EXPECT_EQ(form.war.State().gameState, stIdle);
  EXPECT_EQ(form.caption, "Kavlor");
  EXPECT_EQ(form.backColor, startColour);
  EXPECT_FALSE(form.Setup.visible);

  form.mnuFileNew.Press();
  Declare();
  clock.Advance(500);  // in the middle of the deal
  // Five ticks of the deal have run when the panel opens and stops the timer. The 5000 that pass
  // next must deal nothing, and Cancel has to start the timer again or the deal would never end.
  form.mnuFileNew.Press();
  EXPECT_FALSE(form.war.Timer1().Enabled());
  clock.Advance(5000);
  form.cmdSUPcncl.Press();
  EXPECT_TRUE(form.war.Timer1().Enabled());
  FinishDeal();
  EXPECT_EQ(form.war.State().gameState, stPlacing);

  test::Edit(form.war)->gameState = stFinished;
  form.mnuFileNew.Press();
  form.cmdSUPcncl.Press();
  EXPECT_EQ(form.war.State().gameState, stFinished);
}

// The card box belongs to a turn: before the first one begins (setup panel
// open, countries being dealt) a click on it does nothing.
TEST_F(NewWarTest, CardBoxIsDeadUntilTheFirstTurnBegins) {
  form.optHuman[1].Press();
  form.optPlr1.Press();
  form.pctCards.MouseMove({0, 0, 10, 5});
  form.pctCards.Press();
  EXPECT_EQ(form.war.State().gameState, stSetup) << "setup panel open";
  Declare();
  // Ten of the 42 ticks have run, so the click below falls in the middle of the deal.
  clock.Advance(1000);
  form.pctCards.Press();
  EXPECT_EQ(form.war.State().gameState, stSetup) << "deal running";
  EXPECT_FALSE(form.cmdExchange.visible);
  FinishDeal();
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_FALSE(form.war.Timer1().Enabled());
  EXPECT_EQ(form.war.State().unitsToPlace, 3);
  for (Int16 c = 1; c <= kCountries; ++c) ASSERT_NE(form.war.State().owner[c], 0) << "every country dealt";
}

// New war during a computer army's turn: the panel shows " 1" although the
// rate handler ignored it, so Declare War makes the rate agree.
TEST_F(NewWarTest, NewWarStartsAtRateOneWhatEverTheLastTurnLeft) {
  form.optHuman[1].Press();
  form.optPlr1.Press();
  Declare();
  FinishDeal();
  // Army 1 becomes a computer only after the deal, so the rate changes through the one call below
  // and not through a turn already played.
  test::Edit(form.war)->armies[1].kind = kSmartComputer;
  form.war.ComputerPlaceAll(0);  // the computer's ALL, and a click on no country
  ASSERT_EQ(form.war.State().transferRate, kRateAll);
  ASSERT_TRUE(form.tfRateAll.Value());
  form.mnuFileNew.Press();
  EXPECT_TRUE(form.tfRate1.Value());
  form.optHuman[1].Press();
  Declare();
  FinishDeal();
  EXPECT_TRUE(form.tfRate1.Value());
  EXPECT_EQ(form.war.State().transferRate, 1);
}

// Tab visits every input of the panel, box by box in reading order, and comes
// round; what the panel covers is no stop while it is shown.
TEST_F(NewWarTest, TabVisitsThePanelInReadingOrderAndComesRound) {
  std::vector<std::string> expected;
  for (int k = 1; k <= kArmies; ++k)
    for (const char* stem : {"UpDown", "optHuman", "optAuto1", "optAuto2"})
      expected.push_back(stem + std::to_string(k));
  // UpDown7 is left out because it is disabled until the increasing card values are chosen.
  for (const char* name : {"OptionNone", "OptionFixed", "OptionIncrease", "chkHidden", "chkMissions",
                           "chkLimitMoves", "chkOpDice", "chkFast", "chkFastDice", "chkBorder", "optRandom",
                           "optPlr1", "cmdSetupOk", "cmdSUPcncl"})
    expected.push_back(name);
  auto visited = [&](std::size_t presses) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < presses; ++i) {
      form.HandleKey(rt::FormKey::Tab);
      names.push_back(form.Focused() ? form.Focused()->Name() : "(none)");
    }
    return names;
  };
  // Six armies with four inputs each and fourteen further controls make 38 stops, so the 39th
  // press must land on the first one again.
  std::vector<std::string> round = expected;
  round.push_back(expected.front());
  EXPECT_EQ(visited(round.size()), round);

  form.OptionIncrease.Press();  // the maximum's arrows come alive and join in
  // The round above ended on the first stop, so the focus is set by hand here. Two presses then
  // show that the arrows come between this option and the Hidden box.
  form.OptionIncrease.SetFocus();
  EXPECT_EQ(visited(2), (std::vector<std::string>{"UpDown7", "chkHidden"}));

  Declare();
  form.HandleKey(rt::FormKey::BackTab);
  EXPECT_EQ(form.Focused(), &form.tfRateAll) << "the transfer rates are stops again";
}

}  // namespace
