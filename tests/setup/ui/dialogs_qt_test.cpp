/*
 * Shows the folder and new-disk dialogs in real Qt windows and checks that window and form model
 * stay in step. The tests find each Qt widget by the name of its form control, act on it as a user
 * would and then read the model, the widgets or the prompt's result. The second test must queue
 * its acts before it asks for the disk, because that call returns only when the modal window has
 * ended.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "runtime/qt/presenter.h"
#include "setup/ui/choose_dir_form.h"
#include "setup/ui/new_disk_form.h"
#include "tests/setup/ui/file_controls_fixture.h"

namespace setup::test {
namespace {

class DialogsQtTest : public FileControlsTest {};

TEST_F(DialogsQtTest, FolderDialogInAWindow) {
  TChooseDirForm form(env, *machine);
  form.Label1.caption = "Please specify the location of the Next Disk and click OK to continue.";
  ASSERT_TRUE(form.NewDirectoryListBox1.SetDirectory("D:\\Games\\Kavlor\\Maps"));
  rt::Presenter presenter(form);
  presenter.Show();
  ASSERT_TRUE(presenter.SaveScreenshot(KAVLOR_TEST_OUTPUT_DIR "/setup_choose_dir_qt.png"));
  auto* list = presenter.Window()->findChild<QListWidget*>("NewDirectoryListBox1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), form.NewDirectoryListBox1.Count());
  // The rows are D:\, Games, Kavlor and Maps, so the current folder is row 3.
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(presenter.Window()->findChild<QComboBox*>("NewDriveComboBox1")->currentText(), "d: games");
  EXPECT_EQ(presenter.Window()->findChild<QLineEdit*>("TheEdit")->text(), "D:\\Games\\Kavlor\\Maps");
  // The user's double-click on the root reaches the model, and the window follows.
  list->setCurrentRow(0);
  // The signal is emitted by hand; the row is made current first because the double-click opens
  // the selected folder.
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(form.NewDirectoryListBox1.Directory(), "D:\\");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(presenter.Window()->findChild<QLineEdit*>("TheEdit")->text(), "D:\\");
}

TEST_F(DialogsQtTest, NewDiskDialogAsksInARealModalWindow) {
  rt::QtWindows qtWindows;
  env.windows = &qtWindows;
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskPrompt prompt(env, *machine, chooseDir);
  bool shot = false;
  // With no delay the timer still waits for an event loop, so this runs once AskForDisk has its
  // window up.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->isModal()) dialog = window;
    auto* path = dialog ? dialog->findChild<QLineEdit*>("PathEdit") : nullptr;
    if (!path) {  // ends the modal loop; the result tells the failure
      ADD_FAILURE() << "no modal new-disk window";
      // Closing the new-disk window asks whether to exit Setup; this Yes lets it close.
      messages.Answer(rt::MsgResult::Yes);
      for (QWidget* window : QApplication::topLevelWidgets()) window->close();
      return;
    }
    shot = dialog->grab().save(KAVLOR_TEST_OUTPUT_DIR "/setup_new_disk_qt.png");
    // Typing then replaces the proposed folder instead of adding to it.
    path->selectAll();
    QTest::keyClicks(path, "D:\\DISK2");  // typed, as the user would
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "Z:\\media\\kavlor\\DISK1"), "D:\\DISK2\\");
  EXPECT_TRUE(shot);
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace setup::test
