// The Statistics window: from the File menu at any time, and by itself beside
// the victory, with the armies' lines in their colours.

#include <gtest/gtest.h>

#include <set>

#include "game/console/autoplay.h"
#include "tests/game/game_fixture.h"

using namespace kavlor;

namespace {

// Reduces a picture to its distinct pixel colours, so a colour counts as present even if a single
// pixel has it.
std::set<rt::Color> Colours(const rt::Bitmap& image) {
  return std::set<rt::Color>(image.Pixels().begin(), image.Pixels().end());
}

TEST(StatisticsFormTest, TheVictoryBringsUpTheWarsLinesInTheArmiesColours) {
  AutoplayOptions options;
  // Entries go by position to armies 1 to 6, and 0 leaves an army out. Armies 1, 2 and 5 therefore
  // fight, which is what the colour loops below rely on.
  ParseArmies("smart,average,0,0,smart,0", options);
  AutoWar war(options, 5, KAVLOR_BUILD_DIR, AutoWar::Display::Window);
  const WarResult result = war.Play();
  // Stops here if the war ended without a winner, since the window checked next comes up with the
  // victory; the reason is printed from the result.
  ASSERT_NE(result.winner, 0) << result.how;
  frmStatistics* shown = war.Form().statisticsWindow.Current();
  ASSERT_NE(shown, nullptr) << "the victory did not bring up the statistics";
  EXPECT_TRUE(shown->visible);
  const std::set<rt::Color> colours = Colours(shown->pctGraph.Image());
  for (Int16 k : {1, 2, 5}) EXPECT_TRUE(colours.contains(war.GetWar().State().armies[k].color)) << k;
  for (Int16 k : {3, 4, 6}) EXPECT_FALSE(colours.contains(war.GetWar().State().armies[k].color)) << k;
  // The table names the armies in the war, and only those.
  std::string table;
  // The newline after each line keeps a name from being matched across two neighbouring lines.
  for (const std::string& line : shown->pctTable.TextLines()) table += line + "\n";
  EXPECT_NE(table.find("The Red Army"), std::string::npos) << table;
  EXPECT_NE(table.find("The Purple Army"), std::string::npos) << table;
  EXPECT_EQ(table.find("The Blue Army"), std::string::npos) << table;

  // Another measure draws another graph.
  const rt::Bitmap countries = shown->pctGraph.Image();
  // The earlier picture was stored before this press, because the same control is redrawn and its
  // old image could not be read afterwards.
  shown->optUnits.Press();
  EXPECT_FALSE(countries == shown->pctGraph.Image());
}

class StatisticsMenuTest : public GameTest {};

TEST_F(StatisticsMenuTest, TheMenuOpensOneWindowBeforeAndDuringAWar) {
  Start();
  form.mnuFileStatistics.Press();
  frmStatistics* first = form.statisticsWindow.Current();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->visible);
  form.mnuFileStatistics.Press();
  // Comparing pointers shows that the second press reused the open window rather than replacing
  // it.
  EXPECT_EQ(form.statisticsWindow.Current(), first) << "a second window for the same war";
  first->cmdClose.Press();
  EXPECT_TRUE(first->Closed());
  form.mnuFileStatistics.Press();
  // The current window is fetched again after the close instead of going through the old pointer;
  // the test does not require a different object, only a visible one.
  EXPECT_NE(form.statisticsWindow.Current(), nullptr);
  EXPECT_TRUE(form.statisticsWindow.Current()->visible);
}

}  // namespace
