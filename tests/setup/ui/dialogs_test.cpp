/*
 * Runs the folder and new-disk dialogs without a real window system. A test queues one function
 * for each modal window it expects and the answers for the message boxes, then calls ChooseFolder
 * or AskForDisk, which shows the form, lets the queued function press its controls and returns the
 * outcome. Functions and answers are used up in the order queued, so both must be in place before
 * the call. The tests then check the result, the texts seen on the way and the messages shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "setup/ui/choose_dir_form.h"
#include "setup/ui/new_disk_form.h"
#include "tests/setup/ui/file_controls_fixture.h"
#include "tests/setup/ui/form_checks.h"

namespace setup::test {
namespace {

using rt::MsgResult;

const char kExitText[] =
    "Setup is not complete. If you quit now, the program will not be installed.\r\n\r\nYou may run the Setup "
    "program again at a another time to complete the installation.\r\n\r\nExit Setup?";

// Adds the user's side to the drives and folders of the fixture. A window opened from inside
// another one takes the next function in the queue while the first is still running.
class DialogsTest : public FileControlsTest {
 protected:
  // What the user does in the next window shown modally.
  void ThenUser(std::function<void(rt::Form&)> act) { windows.scripts.push_back(std::move(act)); }

  template <typename F>
  static F& As(rt::Form& form) {
    // A cast to a reference throws std::bad_cast when another form is shown, so a test can't go on
    // with the wrong window.
    return dynamic_cast<F&>(form);
  }
};

TEST_F(DialogsTest, EveryControlHasItsOwnNameAndLiesInsideItsParent) {
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskForm newDisk(env, *machine, chooseDir);
  // The new-disk form gets its label text here, so the checks below see it filled.
  newDisk.Prepare(2, "SETUP.2", "D:\\");
  for (const rt::Form* form : std::initializer_list<const rt::Form*>{&chooseDir, &newDisk}) {
    ExpectControlsInsideParents(*form);
    ExpectVisibleSiblingsApart(*form);
  }
  // One-line captions fit their controls.
  for (rt::Form* form : std::initializer_list<rt::Form*>{&chooseDir, &newDisk})
    for (const rt::Control* control : form->Controls()) {
      // Wrapped labels may run over several lines, so the width of their whole caption says
      // nothing about the fit.
      const auto* label = dynamic_cast<const rt::Label*>(control);
      if ((label && label->wordWrap) || control->caption.empty()) continue;
      EXPECT_LE(rt::TextWidth(control->font, control->caption) + 4, control->Width()) << control->Name();
    }
}

// One form serves both calls, so the second starts from the folder where the first left the list.
TEST_F(DialogsTest, FolderDialogOpensNearTheFolderAndItsPathFollowsTheList) {
  TChooseDirForm form(env, *machine);
  EXPECT_EQ(form.caption, "Select Folder");
  EXPECT_EQ(form.ClientWidth(), 232);
  EXPECT_EQ(form.ClientHeight(), 275);
  std::vector<std::string> seen;
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TChooseDirForm>(shown);
    seen.push_back(dialog.TheEdit.Text());                    // as the caller gave it
    seen.push_back(dialog.NewDirectoryListBox1.Directory());  // the nearest folder that exists
    seen.push_back(dialog.NewDriveComboBox1.Text());
    // The double-click opens the selected row, so the row is selected first.
    dialog.NewDirectoryListBox1.SetItemIndex(dialog.NewDirectoryListBox1.FindItem("Maps"));
    dialog.NewDirectoryListBox1.onDblClick();
    seen.push_back(dialog.TheEdit.Text());  // the list's folder and the name to create
    dialog.Button1.Press();
  });
  // New\Deeper doesn't exist, so the list opens at D:\Games\Kavlor while the edit keeps the path
  // as given. Opening Maps then sets the edit to the list's folder plus the name,
  // D:\Games\Kavlor\Maps\Kavlor War, and that text is the result.
  EXPECT_EQ(ChooseFolder(form, "D:\\Games\\Kavlor\\New\\Deeper", "Kavlor War", "Pick one."),
            "D:\\Games\\Kavlor\\Maps\\Kavlor War");
  EXPECT_EQ(seen, (std::vector<std::string>{"D:\\Games\\Kavlor\\New\\Deeper", "D:\\Games\\Kavlor", "d: games",
                                            "D:\\Games\\Kavlor\\Maps\\Kavlor War"}));
  EXPECT_EQ(form.Label1.caption, "Pick one.");

  // A drive that is not there leaves the list where it was; Cancel gives nothing.
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TChooseDirForm>(shown);
    seen = {dialog.TheEdit.Text(), dialog.NewDirectoryListBox1.Directory()};
    // The pick moves the list to C:\, and with an empty name the edit shows that folder alone.
    dialog.NewDriveComboBox1.Pick(dialog.NewDriveComboBox1.FindItem("c: kavlor"));
    seen.push_back(dialog.TheEdit.Text());  // no name to append this time
    dialog.Button2.Press();
  });
  // There is no drive Q:, so the list still stands at Maps from the first call; the edit shows the
  // unusable path all the same.
  EXPECT_EQ(ChooseFolder(form, "Q:\\Nowhere", "", "Again."), std::nullopt);
  EXPECT_EQ(seen, (std::vector<std::string>{"Q:\\Nowhere", "D:\\Games\\Kavlor\\Maps", "C:\\"}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DialogsTest, NewDiskDialogNamesTheDiskAndTheWordOfTheSystem) {
  const std::string tail = " other than the one displayed below, enter the correct path or click Browse.";
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskForm form(env, *machine, chooseDir);
  form.Prepare(3, "SETUP.3", "E:\\");
  EXPECT_EQ(form.caption, "Please Insert the Next Disk");
  EXPECT_EQ(
      form.SelectDiskLabel.caption,
      "Please insert Disk 3 and click OK.\r\n\r\nIf the files on this disk can be found in a folder" + tail);
  EXPECT_EQ(form.PathEdit.Text(), "E:\\");
  EXPECT_TRUE(form.OKButton.isDefault);
  EXPECT_EQ(form.Image1.picture.Width(), 48);
  // The same form is prepared again after the change of version, and its text turns from "folder"
  // to "directory": the word is chosen in Prepare, not when the form is built.
  machine->SetVersion(rt::WindowsVersion::nt351);
  form.Prepare(2, "SETUP.2", "E:\\");
  EXPECT_EQ(
      form.SelectDiskLabel.caption,
      "Please insert Disk 2 and click OK.\r\n\r\nIf the files on this disk can be found in a directory" +
          tail);
}

// The prompt gives back a folder only if the file asked for is in it. Otherwise OK shows an error
// and the dialog stays, so the user can type another path in the same window.
TEST_F(DialogsTest, OkWithTheFileMissingKeepsTheDialogOpenWithTheMessage) {
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskPrompt prompt(env, *machine, chooseDir);
  std::vector<bool> openAfterOk;
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TNewDiskForm>(shown);
    dialog.OKButton.Press();  // the proposed folder: no SETUP.2 there
    openAfterOk.push_back(!dialog.ModalDone());
    // Spaces at the ends, the "..", and the small drive letter are all put right: the text becomes
    // D:\disk2, which finds the folder DISK2 without regard to case, and the result gets a closing
    // backslash.
    dialog.PathEdit.Type("  d:\\games\\..\\disk2  ");
    dialog.OKButton.Press();
    openAfterOk.push_back(!dialog.ModalDone());
  });
  messages.Answer(MsgResult::Ok);
  // The folder as typed, made full: the names keep the case given.
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "D:\\Games\\Kavlor"), "D:\\disk2\\");
  // True stands for a dialog still open: after the first OK it is, after the second it has ended.
  EXPECT_EQ(openAfterOk, (std::vector<bool>{true, false}));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(
      messages.Shown()[0],
      (rt::MessageBoxRequest{"The file \"SETUP.2\" could not be located in \"D:\\Games\\Kavlor\". Please "
                             "insert the correct disk or select another folder.",
                             "Error", rt::MsgButtons::Ok, rt::MsgIcon::Exclamation, 1}));

  // At a drive root the folder keeps its backslash; a file of that name in a
  // folder is no data file.
  messages.Clear();
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TNewDiskForm>(shown);
    dialog.OKButton.Press();
    dialog.PathEdit.Type("D:\\Games");
    // Now D:\Games has an entry with the right name, but it is a folder, so a check for mere
    // existence would wrongly accept it.
    std::filesystem::create_directories(temp / "d/Games/SETUP.2");
    dialog.OKButton.Press();
    dialog.CancelButton.Press();
  });
  // The answers go in the order of the boxes: Ok to the missing file in E:\, Ok to the one in
  // D:\Games, and Yes to the question that Cancel asks.
  messages.Answer(MsgResult::Ok);
  messages.Answer(MsgResult::Ok);
  messages.Answer(MsgResult::Yes);
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "E:\\"), std::nullopt);
  ASSERT_EQ(messages.Shown().size(), 3u);
  // The message shows a root with its backslash, E:\, and another folder without one, D:\Games.
  EXPECT_NE(messages.Shown()[0].text.find("located in \"E:\\\"."), std::string::npos);
  EXPECT_NE(messages.Shown()[1].text.find("located in \"D:\\Games\"."), std::string::npos);
}

// Cancel, the close box and Escape lead to the same question. Only Yes ends the dialog, and the
// prompt then returns no folder; No leaves it open for the next try.
TEST_F(DialogsTest, CancelAndTheCloseBoxAskWhetherToExitSetup) {
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskPrompt prompt(env, *machine, chooseDir);
  std::vector<bool> open;
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TNewDiskForm>(shown);
    dialog.CancelButton.Press();  // No: stays
    open.push_back(!dialog.ModalDone());
    // Close returns false when the answer No keeps the window open.
    EXPECT_FALSE(dialog.Close());  // the close box, No: stays
    open.push_back(!dialog.ModalDone());
    dialog.HandleKey(rt::FormKey::Escape);  // Escape is Cancel: Yes
    open.push_back(!dialog.ModalDone());
  });
  // One answer for each of the three tries, in the order the user's function makes them.
  for (MsgResult answer : {MsgResult::No, MsgResult::No, MsgResult::Yes}) messages.Answer(answer);
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "D:\\DISK2"), std::nullopt);
  EXPECT_EQ(open, (std::vector<bool>{true, true, false}));
  ASSERT_EQ(messages.Shown().size(), 3u);
  for (const rt::MessageBoxRequest& box : messages.Shown())
    EXPECT_EQ(box, (rt::MessageBoxRequest{kExitText, "Exit Setup", rt::MsgButtons::YesNo,
                                          rt::MsgIcon::Question, 2}));

  // The close box, Yes.
  messages.Clear();
  ThenUser([&](rt::Form& shown) { EXPECT_TRUE(shown.Close()); });
  messages.Answer(MsgResult::Yes);
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "D:\\DISK2"), std::nullopt);
  // The question was really asked: closing without it would leave the Yes in the queue.
  EXPECT_EQ(messages.Unanswered(), 0u);
}

// Three windows are shown, the folder dialogs nested in the new-disk dialog. Its function is
// queued first and pauses inside each press of Browse while the next function runs, so the entries
// in seen mix the two: caption and start folder from the first folder dialog, then the path after
// each Browse.
TEST_F(DialogsTest, BrowseFillsThePathFromTheFolderDialogUnlessCancelled) {
  TChooseDirForm chooseDir(env, *machine);
  TNewDiskPrompt prompt(env, *machine, chooseDir);
  std::vector<std::string> seen;
  ThenUser([&](rt::Form& shown) {
    auto& dialog = As<TNewDiskForm>(shown);
    dialog.PathEdit.Type(" D:\\Games ");
    dialog.BrowseButton.Press();  // cancelled below: the path stays
    // The spaces typed are still there after the cancelled dialog, though the folder dialog itself
    // was given D:\Games without them.
    seen.push_back(dialog.PathEdit.Text());
    dialog.BrowseButton.Press();
    seen.push_back(dialog.PathEdit.Text());
    dialog.OKButton.Press();
  });
  ThenUser([&](rt::Form& shown) {
    auto& folders = As<TChooseDirForm>(shown);
    seen.push_back(folders.Label1.caption);
    seen.push_back(folders.TheEdit.Text());
    folders.Button2.Press();
  });
  ThenUser([&](rt::Form& shown) {
    auto& folders = As<TChooseDirForm>(shown);
    // Row 0 is the root. DISK2 lies beside Games, so it enters the list only when the root has
    // been opened.
    folders.NewDirectoryListBox1.OpenItem(0);
    folders.NewDirectoryListBox1.OpenItem(folders.NewDirectoryListBox1.FindItem("DISK2"));
    folders.Button1.Press();
  });
  // DISK2 holds SETUP.2, so OK accepts the browsed folder without a message.
  EXPECT_EQ(prompt.AskForDisk(2, "SETUP.2", "E:\\"), "D:\\DISK2\\");
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Please specify the location of the Next Disk and click OK to continue.", "D:\\Games",
                      " D:\\Games ", "D:\\DISK2"}));
  EXPECT_EQ(windows.shown, (std::vector<std::string>{"NewDiskForm", "ChooseDirForm", "ChooseDirForm"}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DialogsTest, SoftwareScreenshotsOfBothDialogs) {
  TChooseDirForm chooseDir(env, *machine);
  chooseDir.Label1.caption = "Please specify the location of the Next Disk and click OK to continue.";
  ASSERT_TRUE(chooseDir.NewDirectoryListBox1.SetDirectory("D:\\Games\\Kavlor\\Maps"));
  // Both forms are shown before they are rendered. The pictures are only written out; no check
  // compares them.
  chooseDir.Show();
  rt::SavePng(rt::RenderForm(chooseDir), KAVLOR_TEST_OUTPUT_DIR "/setup_choose_dir.png");
  TNewDiskForm newDisk(env, *machine, chooseDir);
  newDisk.Prepare(2, "SETUP.2", "Z:\\media\\kavlor\\DISK1");
  newDisk.Show();
  rt::SavePng(rt::RenderForm(newDisk), KAVLOR_TEST_OUTPUT_DIR "/setup_new_disk.png");
}

}  // namespace
}  // namespace setup::test
