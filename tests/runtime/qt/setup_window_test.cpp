#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "runtime/qt/presenter.h"
#include "tests/runtime/forms/setup_demo.h"

namespace rt {
namespace {

class SetupWindowTest : public ::testing::Test {
 protected:
  demo::SetupDemo form;
  Presenter presenter{form};

  template <typename W>
  W* Widget(const char* name) {
    return presenter.Window()->findChild<W*>(name);
  }
};

TEST_F(SetupWindowTest, EveryControlGetsItsWidgetAndTheModelDrivesIt) {
  presenter.Show();
  ASSERT_TRUE(presenter.SaveScreenshot(KAVLOR_TEST_OUTPUT_DIR "/setup_demo_qt.png"));
  auto* folders = Widget<QListWidget>("lstFolders");
  ASSERT_NE(folders, nullptr);
  EXPECT_EQ(folders->count(), 6);
  EXPECT_EQ(folders->currentRow(), form.folders.ItemIndex());
  EXPECT_EQ(Widget<QComboBox>("cboDrives")->currentText(), "c: [system]");
  EXPECT_TRUE(Widget<QPlainTextEdit>("memLicense")->isReadOnly());
  EXPECT_EQ(Widget<QProgressBar>("prgCopy")->value(), 45);
  EXPECT_FALSE(Widget<QWidget>("pgFolder")->isVisible());
  // The page's children lie in the notebook's widget, as in the model.
  EXPECT_EQ(Widget<QWidget>("memLicense")->parentWidget(), Widget<QWidget>("pgWelcome"));

  folders->setCurrentRow(0);  // the user's pick reaches the model
  EXPECT_EQ(form.folders.ItemIndex(), 0);
  form.book.SetPageIndex(1);  // and the model's page turn reaches the window
  form.parts.AddItem("Extra maps");
  presenter.Sync();
  EXPECT_TRUE(Widget<QWidget>("pgFolder")->isVisible());
  EXPECT_EQ(Widget<QListWidget>("lstParts")->count(), 4);
}

TEST_F(SetupWindowTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
  int next = 0, cancel = 0;
  form.next.onClick = [&] { ++next; };
  form.cancel.onClick = [&] { ++cancel; };
  presenter.Show();
  QTest::keyClick(Widget<QWidget>("lstFolders"), Qt::Key_Return);
  QTest::keyClick(Widget<QWidget>("lstFolders"), Qt::Key_Escape);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(cancel, 1);
}

TEST_F(SetupWindowTest, TheWindowTakesItsFrameAndStateFromTheForm) {
  QWidget* window = presenter.Window();
  EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // a fixed dialog frame
  std::vector<std::string> events;
  form.onMinimize = [&] { events.push_back("minimize"); };
  form.onRestore = [&] { events.push_back("restore"); };
  presenter.Show();
  window->setWindowState(Qt::WindowMinimized);  // the user's caption button
  EXPECT_EQ(form.State(), WindowState::Minimized);
  form.SetState(WindowState::Normal);  // the program restores it
  presenter.Sync();
  EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(events, (std::vector<std::string>{"minimize", "restore"}));
}

TEST(QtWindowsTest, ShowModalRunsUntilAButtonGivesTheResult) {
  demo::SetupDemo form;
  QtWindows windows;
  form.env.windows = &windows;
  // The user's click, once the modal loop runs.
  QTimer::singleShot(0, [&] {
    QPushButton* next = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->isModal()) next = window->findChild<QPushButton*>("cmdNext");
    if (next) {
      QTest::mouseClick(next, Qt::LeftButton);
    } else {
      Presenter::Deliver([&] { form.Close(); });  // ends the loop; the result tells the failure
    }
  });
  EXPECT_EQ(form.ShowModal(), static_cast<int>(MsgResult::Ok));
  EXPECT_FALSE(form.visible);
}

}  // namespace
}  // namespace rt
