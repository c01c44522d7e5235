// The wizard and the progress window in real windows: the user's clicks and
// typing reach the forms, and the windows are pictured for a person to look at.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <string>

#include "runtime/qt/presenter.h"
#include "setup/install/program_folder.h"
#include "setup/ui/install_form.h"
#include "tests/setup/ui/install_fixture.h"
#include "tests/setup/ui/wizard_fixture.h"

namespace setup {
namespace {

class WizardWindowTest : public WizardTest {
 protected:
  template <typename W>
  W* Widget(rt::Presenter& presenter, const char* name) {
    W* widget = presenter.Window()->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void Picture(rt::Presenter& presenter, const std::string& name) {
    EXPECT_TRUE(presenter.SaveScreenshot(KAVLOR_TEST_OUTPUT_DIR "/" + name + "_qt.png")) << name;
  }
};

TEST_F(WizardWindowTest, TheUserWalksThroughThePagesInTheWindow) {
  WithTexts();
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Games"));
  TWizardForm& w = Make();
  rt::Presenter presenter(w);
  presenter.Show();
  ASSERT_TRUE(w.visible);
  EXPECT_EQ(presenter.Window()->windowTitle().toStdString(), "Welcome");
  Picture(presenter, "setup_wizard_page0");

  auto* next = Widget<QPushButton>(presenter, "NextButton");
  QTest::mouseClick(next, Qt::LeftButton);  // the license
  EXPECT_EQ(next->text().toStdString(), "&Yes");
  QTest::mouseClick(next, Qt::LeftButton);
  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(w.pageNumber, TWizardPage::Folder);
  EXPECT_EQ(presenter.Window()->windowTitle().toStdString(), "Choose Destination Location");
  EXPECT_TRUE(Widget<QLineEdit>(presenter, "DirEdit")->isVisible());
  Picture(presenter, "setup_wizard_page3");

  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(w.pageNumber, TWizardPage::Group);
  auto* group = Widget<QLineEdit>(presenter, "GroupEdit");
  group->selectAll();
  QTest::keyClicks(group, "games");  // the list follows the typing
  EXPECT_EQ(w.GroupEdit.Text(), "games");
  EXPECT_EQ(w.GroupList.Text(), "Games");
  EXPECT_EQ(Widget<QListWidget>(presenter, "GroupList")->currentRow(), w.GroupList.ItemIndex());
  QTest::mouseClick(Widget<QCheckBox>(presenter, "NoIconsCheck"), Qt::LeftButton);
  EXPECT_FALSE(Widget<QLineEdit>(presenter, "GroupEdit")->isEnabled());
  QTest::mouseClick(Widget<QCheckBox>(presenter, "NoIconsCheck"), Qt::LeftButton);
  Picture(presenter, "setup_wizard_page4");

  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(w.pageNumber, TWizardPage::Ready);
  QTest::mouseClick(next, Qt::LeftButton);  // Install: the wizard steps aside
  EXPECT_EQ(stepMessages, 1);
  EXPECT_FALSE(presenter.Window()->isVisible());

  // Shown again for the last page, as the background window does.
  w.ShowReadmeCheck.visible = true;
  w.InstCheck.visible = true;
  w.pageNumber = TWizardPage::Finished;
  w.ShowPage();
  rt::Presenter::Deliver([&] { w.Show(); });
  EXPECT_TRUE(presenter.Window()->isVisible());
  EXPECT_EQ(next->text().toStdString(), "&Finish");
  Picture(presenter, "setup_wizard_page7");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(started, (std::vector<std::string>{"\"C:\\Program Files\\Kavlor\\40Comupd.Exe\" /r:n /q:a"}));
  EXPECT_EQ(stepMessages, 2);
}

// Return turns each page by the button that shows as the default, also
// where the page before had the focus in a control that the new page hides.
TEST_F(WizardWindowTest, ReturnAloneTurnsThePagesByTheButtonThatShowsAsTheDefault) {
  WithTexts();
  TWizardForm& w = Make();
  rt::Presenter presenter(w);
  presenter.Show();
  QApplication::setActiveWindow(presenter.Window());
  auto* next = Widget<QPushButton>(presenter, "NextButton");
  auto* back = Widget<QPushButton>(presenter, "BackButton");
  const auto pressReturn = [&] {
    QWidget* focus = presenter.Window()->focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Return);
  };
  using enum TWizardPage;
  for (const TWizardPage page : {License, InfoBefore, Folder}) {
    EXPECT_TRUE(next->isDefault());
    EXPECT_FALSE(back->isDefault());
    pressReturn();
    ASSERT_EQ(w.pageNumber, page);
  }
  rt::Presenter::Deliver([&] {
    w.pageNumber = Group;
    w.ShowPage();
  });
  pressReturn();
  ASSERT_EQ(w.pageNumber, Ready);
  EXPECT_EQ(presenter.Window()->focusWidget(), next);
  // Shift+Tab to Back: it shows as the default now, and Return presses it.
  QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(presenter.Window()->focusWidget(), back);
  EXPECT_TRUE(back->isDefault());
  EXPECT_FALSE(next->isDefault());
  pressReturn();
  EXPECT_EQ(w.pageNumber, Group);
  EXPECT_EQ(stepMessages, 0);
}

// The window answers while the files are copied: events are dispatched at
// each check, so Cancel is seen and the picture is of a copy under way.
class ProgressWindowTest : public InstallFormTest {};

TEST_F(ProgressWindowTest, TheWindowShowsTheCopyAndAnswersCancel) {
  rt::Presenter presenter(form);
  presenter.Show();
  form.onRepaint = [] { rt::Presenter::SyncAll(); };
  bool pictured = false;
  form.onProcessMessages = [&] {
    QApplication::processEvents();
    if (!pictured && form.ProgressGauge.Position() > form.ProgressGauge.max / 3) {
      pictured = true;
      EXPECT_TRUE(presenter.SaveScreenshot(KAVLOR_TEST_OUTPUT_DIR "/setup_progress_qt.png"));
      auto* label = presenter.Window()->findChild<QLabel*>("FilenameLabel");
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->text().startsWith("C:\\...\\")) << label->text().toStdString();
      // The user's click on Cancel, answered Yes: the copy stops and rolls back.
      h.messages.Answer(rt::MsgResult::Yes);
      QTest::mouseClick(presenter.Window()->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
    }
  };
  EXPECT_FALSE(Run());
  EXPECT_TRUE(pictured);
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  EXPECT_EQ(h.messages.Shown()[0].title, "Exit Setup");
  EXPECT_FALSE(std::filesystem::exists(Host(kApp)));
}

}  // namespace
}  // namespace setup
