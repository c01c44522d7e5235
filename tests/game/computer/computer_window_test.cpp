// A war of computer armies in the real window with Fast war on, watched to
// its end on the virtual clock, with photographs on the way.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "game/window/zarvo_form.h"
#include "runtime/qt/presenter.h"

using namespace kavlor;

namespace {

const std::string kOutput = KAVLOR_TEST_OUTPUT_DIR;

TEST(ComputerWindowTest, AWarOfComputerArmiesIsPlayedToItsEndInTheWindow) {
  rt::Clock clock;
  rt::Random random{27};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, KAVLOR_BUILD_DIR};
  ZarvoForm1 form(env);
  rt::Presenter window(form);
  window.Show();
  QWidget* top = window.Window();
  auto click = [top](const char* name) {
    QWidget* widget = top->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
  };
  for (const char* option : {"optAuto21", "optAuto12", "optAuto23", "optAuto14", "optAuto25", "optAuto16"})
    click(option);
  click("chkFast");
  ASSERT_EQ(form.war.State().warSpeed, 12);
  click("cmdSetupOk");
  ASSERT_EQ(form.war.State().gameState, stSetup);

  // Two seconds of the war at a time between repaints of the window.
  const std::int64_t shots[] = {30'000, 120'000};
  std::size_t nextShot = 0;
  while (form.war.State().gameState != stFinished && clock.Now() < 3'600'000) {
    rt::Presenter::Deliver([&] { clock.Advance(2000); });
    if (nextShot < std::size(shots) && clock.Now() >= shots[nextShot]) {
      ASSERT_TRUE(window.SaveScreenshot(kOutput + "/computer_war_" + std::to_string(++nextShot) + ".png"));
    }
  }
  ASSERT_EQ(form.war.State().gameState, stFinished) << "the war did not end within an hour of play";
  ASSERT_TRUE(window.SaveScreenshot(kOutput + "/computer_war_end.png"));
  EXPECT_TRUE(messages.Shown().empty());
  Int16 winner = form.war.State().owner[1];
  for (Int16 c = 2; c <= kCountries; ++c)
    EXPECT_EQ(form.war.State().owner[c], winner) << "missions are off: a world conquered";
  EXPECT_EQ(form.backColor, form.war.State().armies[winner].color);
  EXPECT_EQ(form.pctInfo.TextLines().back(), "By dominating the world.");
}

}  // namespace
