// The game in a real window on the offscreen platform: a war declared and its
// first units placed with the mouse.

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "game/window/zarvo_form.h"
#include "runtime/qt/presenter.h"

using namespace kavlor;

namespace {

// The game's window as the program opens it, on the virtual clock.
class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() { window.Show(); }
  rt::Clock clock;
  rt::Random random{5};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, KAVLOR_BUILD_DIR};
  ZarvoForm1 form{env};
  rt::Presenter window{form};
};

TEST_F(GameWindowTest, WarIsDeclaredAndReinforcementsPlacedWithTheMouse) {
  form.optPlr1.SetValue(true);
  window.Sync();

  QTest::mouseClick(window.Window()->findChild<QPushButton*>("cmdSetupOk"), Qt::LeftButton);
  rt::Presenter::Deliver([&] { clock.Advance(42 * 100); });
  ASSERT_EQ(form.war.State().gameState, stPlacing);
  ASSERT_EQ(form.war.State().currentArmy, 1);

  // A pixel inside one of the Red Army's countries, as the user would click it.
  Int16 target = 0;
  QPoint point;
  for (Int16 c = 1; c <= kCountries && !target; ++c) {
    if (form.war.State().owner[c] != 1) continue;
    const CountryRecord& r = form.war.State().world[c];
    for (int y = 0; y < r.mapHeight && !target; ++y)
      for (int x = 0; x < r.mapWidth && !target; ++x)
        if (form.board.CountryAt(r.mapLeft + x, r.mapTop + y) == c && r.mapLeft + x < 700 &&
            r.mapTop + y < 480) {
          target = c;
          point = QPoint(r.mapLeft + x, r.mapTop + y);
        }
  }
  ASSERT_NE(target, 0);
  QWidget* map = window.Window()->findChild<QWidget*>("Map1");
  QTest::mouseMove(map, point);
  QTest::mouseClick(map, Qt::LeftButton, {}, point);
  EXPECT_EQ(form.war.State().units[target], 2);
  EXPECT_EQ(form.war.State().unitsToPlace, 2);
  EXPECT_TRUE(window.SaveScreenshot(std::string(KAVLOR_TEST_OUTPUT_DIR) + "/game_window.png"));
}

// The keyboard on the setup panel in a real window: Tab reaches the first
// army's arrows, which show the focus and take the arrow keys, then its
// options, and comes round from Cancel Set Up to the first box again.
TEST_F(GameWindowTest, TabWalksTheSetupPanelAndTheArrowsTakeTheArrowKeys) {
  QApplication::setActiveWindow(window.Window());
  auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
  };
  EXPECT_EQ(press(Qt::Key_Tab), "UpDown1");
  press(Qt::Key_Down);
  EXPECT_EQ(form.plrStrt[1].Text(), "6");
  EXPECT_EQ(press(Qt::Key_Tab), "optHuman1");
  EXPECT_EQ(press(Qt::Key_Tab), "optAuto11");
  form.cmdSUPcncl.SetFocus();
  window.Sync();
  EXPECT_EQ(press(Qt::Key_Tab), "UpDown1");
  EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), "cmdSUPcncl");
}

}  // namespace
