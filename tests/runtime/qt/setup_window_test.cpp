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

TEST_F(SetupWindowTest, PaintedControlsArePaintedAgainOnlyWhenTheirPictureChanges) {
  int paints = 0;
  form.box.onPaint = [&paints](Bitmap&) { ++paints; };
  presenter.Show();
  auto* box = Widget<QWidget>("pbxDisk");
  box->grab();
  const int first = paints;
  EXPECT_GE(first, 1);
  for (int i = 0; i < 50; ++i) presenter.Sync();  // a copy brings the windows up to date often
  box->grab();  // an exposure: the picture it has is shown again
  EXPECT_EQ(paints, first);
  form.box.Invalidate();
  presenter.Sync();
  box->grab();
  EXPECT_EQ(paints, first + 1);
  form.box.Move(form.box.Left(), form.box.Top(), form.box.Width() + 4, form.box.Height());
  presenter.Sync();
  box->grab();
  EXPECT_EQ(paints, first + 2);
}

TEST(QtOwnedWindowTest, AnOwnedWindowIsMinimisedWithItsOwnerAndComesBackRestored) {
  demo::SetupDemo owner, owned;
  owned.ownerForm = &owner;
  Presenter ownerWindow(owner), ownedWindow(owned);
  // The owner hides what it owns while it is minimised, as Setup's background does.
  owner.onMinimize = [&] { owned.HideWithOwner(); };
  owner.onRestore = [&] { owned.ShowWithOwner(); };
  ownerWindow.Show();
  ownedWindow.Show();
  ownedWindow.Window()->setWindowState(Qt::WindowMinimized);  // the owned window's caption button
  EXPECT_EQ(owner.State(), WindowState::Minimized);
  EXPECT_EQ(owned.State(), WindowState::Normal);
  EXPECT_FALSE(ownedWindow.Window()->isVisible());
  ownerWindow.Window()->setWindowState(Qt::WindowNoState);  // restored from the task bar
  EXPECT_TRUE(owned.visible);
  EXPECT_TRUE(ownedWindow.Window()->isVisible());
  EXPECT_FALSE(ownedWindow.Window()->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(owned.State(), WindowState::Normal);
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
