#pragma once
// A war between two human armies already dealt and placed: the Red Army holds
// a few countries round Lake Orvane (5), the Green Army all the rest.

#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

class WarTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    form.cmdSetupOk.Press();
    clock.Advance(42 * 100);
    {
      test::Edit war(form.war);
      for (Int16 k = 1; k <= kArmies; ++k) war->armies[k].kind = kHuman;
      war->currentArmy = 1;
      war->unitsToPlace = 0;
      war->mayAttack = true;
      war->buttons.attack = war->buttons.move = war->buttons.pass = true;
    }
    for (Int16 c = 1; c <= kCountries; ++c) Set(c, 2, 3);
    Set(2, 1, 8);  // 2, 4 and 6 border 5; 1 borders 2 and 4 but not 5
    Set(4, 1, 2);
    Set(6, 1, 1);
    Set(1, 1, 4);
    form.war.ShowAll();
    form.cmdAttack.Press();
  }
  void Set(Int16 country, Int16 army, Int16 count) {
    test::Edit war(form.war);
    war->owner[country] = army;
    war->units[country] = count;
    war->countryColor[country] = war->armies[army].color;
  }
  // The value of r that throws the face.
  static double Face(int face) { return (face - 1) / 6.0 + 0.05; }
  void QueueFaces(std::initializer_list<int> faces) {
    for (int face : faces) random.Queue(Face(face));
  }
  void Click(Int16 country) { form.war.ClickMap(country); }
  // The Green Army passes and the Red Army's turn begins, as no other army holds land.
  void TurnOfTheRedArmy() {
    {
      test::Edit war(form.war);
      war->currentArmy = 2;
      war->gameState = stIdle;
    }
    EnableTurnButtons(true);
    form.cmdEnd.Press();
    ASSERT_EQ(form.war.State().currentArmy, 1);
  }
  std::vector<std::string> Info() { return form.pctInfo.TextLines(); }
};
