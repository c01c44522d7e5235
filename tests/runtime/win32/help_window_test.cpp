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
  std::string path = dir.Write("Test.hlp", kHelp);
  QtHelpService help;

  void SetUp() override { help.reportErrors = false; }
  QString Shown() const { return help.Window()->findChild<QTextBrowser*>("topic")->toPlainText(); }
  int Tab() const { return help.Window()->findChild<QTabWidget*>()->currentIndex(); }
};

TEST_F(HelpWindowTest, OpensAtTheContentsOrTheIndexAndStaysOpen) {
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  HelpWindow* window = help.Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), "Test Help");
  EXPECT_EQ(Tab(), 0);
  EXPECT_EQ(window->CurrentTopic(), "first");
  EXPECT_TRUE(Shown().startsWith("First topic"));

  // A link leads to its topic; the contents follow.
  emit window->findChild<QTextBrowser*>("topic")->anchorClicked(QUrl("topic:second"));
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
  EXPECT_EQ(help.Window(), nullptr);
}

// The window opens wholly on the screen, over the program's window when it
// has one, and Escape closes it wherever the focus is.
TEST_F(HelpWindowTest, OpensOnScreenOverItsOwnerAndEscapeClosesIt) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget main;
  QRect mainPlace(0, 0, 600, 400);
  mainPlace.moveCenter(free.center());
  main.setGeometry(mainPlace);
  main.show();
  help.owner = [&main] { return &main; };
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  HelpWindow* window = help.Window();
  EXPECT_LE((window->geometry().center() - main.geometry().center()).manhattanLength(), 2);

  window->close();
  main.move(main.x(), free.bottom() - 300);  // partly below the screen
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  const QRect placed = window->geometry();
  EXPECT_TRUE(free.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                     << placed.height() << " on " << free.width() << "x" << free.height();
  EXPECT_TRUE(placed.intersects(main.geometry()));

  QTest::keyClick(window->findChild<QLineEdit*>("search"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(help.ShowHelp(path, HELP_FINDER));
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(window->findChild<QTextBrowser*>("topic"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());

  help.owner = nullptr;
  ASSERT_TRUE(help.ShowHelp(path, HELP_CONTENTS));
  EXPECT_TRUE(free.contains(window->geometry()));
}

}  // namespace
}  // namespace rt
