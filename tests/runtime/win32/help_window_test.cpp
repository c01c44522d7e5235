/*
 * Drives the help window through its service and checks the placement arithmetic on its own. The
 * fixture writes a small help file and opens it by path; the tests then look up the window's child
 * widgets by type or object name and read what they show. Placement is tested first as a pure
 * function on made-up screens, then with a real window on the primary screen.
 */
#include "runtime/qt/help_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

const char* const kHelp = R"(@help 1
@title Test Help
@section Part one
@topic first First topic
@keywords alpha
Go to [[second]].
@topic second Second topic
@keywords alpha; beta
The second.
)";

class HelpWindowTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Must come after dir, since members are initialised in the order they are declared and this one
  // writes into that folder.
  std::string path = dir.Write("Test.hlp", kHelp);
  QtHelpService help;

  void SetUp() override { help.reportErrors = false; }
  // Needs a window, and Window() is null until a file has been shown; the same holds for Tab.
  QString Shown() const { return help.Window()->findChild<QTextBrowser*>("topic")->toPlainText(); }
  int Tab() const { return help.Window()->findChild<QTabWidget*>()->currentIndex(); }
};

TEST_F(HelpWindowTest, OpensAtTheContentsOrTheIndexAndStaysOpen) {
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  HelpWindow* window = help.Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "Test Help");
  // Tab 0 is the contents and tab 1 the index.
  EXPECT_EQ(Tab(), 0);
  EXPECT_EQ(window->CurrentTopic(), "first");
  EXPECT_TRUE(Shown().startsWith("First topic"));

  // A link leads to its topic; the contents follow.
  emit window->findChild<QTextBrowser*>("topic")->anchorClicked(QUrl("topic:second"));
  // The signal is raised directly on the browser, so the link is followed without a mouse click at
  // some position in the text.
  EXPECT_EQ(window->CurrentTopic(), "second");
  ASSERT_NE(window->findChild<QTreeWidget*>("contents")->currentItem(), nullptr);
  EXPECT_EQ(window->findChild<QTreeWidget*>("contents")->currentItem()->text(0), "Second topic");

  ASSERT_TRUE(help.ShowHelp(path, HELP_FINDER));
  EXPECT_EQ(help.Window(), window) << "the same file keeps its window";
  EXPECT_EQ(Tab(), 1);
  QTreeWidget* index = window->findChild<QTreeWidget*>("index");
  ASSERT_EQ(index->topLevelItemCount(), 2);
  EXPECT_EQ(index->topLevelItem(0)->text(0), "alpha");
  EXPECT_EQ(index->topLevelItem(0)->childCount(), 2) << "a keyword of two topics lists both";
}

TEST_F(HelpWindowTest, AFileThatCannotBeShownIsRefused) {
  EXPECT_FALSE(help.ShowHelp(dir / "Missing.hlp", HELP_CONTENTS));
  EXPECT_FALSE(help.ShowHelp(dir.Write("Bad.hlp", "@help 1\n@topic x\n"), HELP_FINDER));
  // A file that fails to load must not leave an empty window behind.
  EXPECT_EQ(help.Window(), nullptr);
}

// Where help opens for the game's window on screens of several sizes: beside
// it where there is room, else against the screen's edge covering as little of
// it as a readable width allows; never larger than the screen.
TEST(HelpPlacementTest, BesideTheOwnerOnTheRoomierSideAndInsideTheScreen) {
  // Left, top, right and bottom: the space a window's border and title bar take around its
  // contents.
  const QMargins frame(8, 32, 8, 8);
  const QSize preferred(760, 500);
  struct Case {
    const char* what;
    QRect screen, owner, placed;
  };
  // On the right, x is the owner's edge plus the frame: 100 + 786 + 8 = 894. On the left it is
  // 1100 - 8 - 760 = 332. With 1440 across, 1432 - 894 leaves a width of 538, still above the
  // minimum of 400. On the 1024 screen neither side has 400, so the window goes to the edge at
  // 1016 - 400 = 616. The smallest screen overrides the minimum: 320 - 16 = 304.
  const Case cases[] = {
      {"room on the right", {0, 0, 1920, 1080}, {100, 100, 786, 590}, {894, 132, 760, 500}},
      {"room on the left only", {0, 0, 1920, 1080}, {1100, 100, 786, 590}, {332, 132, 760, 500}},
      {"the owner low on the screen", {0, 0, 1920, 1080}, {100, 700, 786, 590}, {894, 572, 760, 500}},
      {"a little room on the right", {0, 0, 1440, 900}, {100, 100, 786, 590}, {894, 132, 538, 500}},
      {"no room: the game in the middle", {0, 0, 1024, 768}, {110, 110, 788, 592}, {616, 142, 400, 500}},
      {"no room: the owner fills the screen", {0, 0, 640, 480}, {0, 0, 640, 480}, {232, 32, 400, 440}},
      {"a screen smaller than the window", {0, 0, 320, 240}, {0, 0, 320, 240}, {8, 32, 304, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect placed = HelpPlacement(c.screen, c.owner, preferred, 400, frame);
    EXPECT_EQ(placed, c.placed);
    // The frame's margins are taken off the screen first, so the border and title bar must fit as
    // well.
    EXPECT_TRUE(c.screen.marginsRemoved(frame).contains(placed));
  }
  const QRect alone = HelpPlacement({0, 0, 1024, 768}, std::nullopt, preferred, 400, frame);
  EXPECT_EQ(alone.size(), preferred);
  // Whole-pixel centres can differ by one through rounding.
  EXPECT_LE((alone.center() - QRect(0, 0, 1024, 768).marginsRemoved(frame).center()).manhattanLength(), 1);
}

// The window opens wholly on the screen and clear of the program's window
// where the screen has room, and Escape closes it wherever the focus is.
TEST_F(HelpWindowTest, OpensOnScreenBesideItsOwnerAndEscapeClosesIt) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;
  // A third of the width, near the left edge, leaves the room on the right.
  main.setGeometry(free.left() + 10, free.top() + 40, free.width() / 3, free.height() / 2);
  main.show();
  help.owner = [&main] { return &main; };
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  HelpWindow* window = help.Window();
  EXPECT_TRUE(free.contains(window->geometry()));
  // frameGeometry includes the owner's border and title bar, so the help window must not cover
  // those either.
  EXPECT_FALSE(window->geometry().intersects(main.frameGeometry()));

  // The key goes to a child widget each time, first the search field and later the text, because
  // the window has to react whichever of them has the focus.
  QTest::keyClick(window->findChild<QLineEdit*>("search"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(help.ShowHelp(path, HELP_FINDER));
  // Closing only hid the window: the pointer taken before is still the one shown.
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window->findChild<QTextBrowser*>("topic"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  // Covers opening without an owner, and drops the callback that refers to main, a local that is
  // destroyed before the fixture's help.
  help.owner = nullptr;
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  EXPECT_TRUE(free.contains(window->geometry()));
}

}  // namespace
}  // namespace rt
