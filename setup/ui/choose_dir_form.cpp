/*
 * Lays out the folder dialog and keeps its path box, folder list and drive combo in step. A drive
 * picked in the combo moves the list, the list's onDirChange runs NewDirectoryListBox1Change, and
 * that fills the path box and calls back into the combo, where the round ends because the drive is
 * already selected. ChooseFolder prepares the form for each showing and takes the answer from the
 * path box.
 */
#include "setup/ui/choose_dir_form.h"

#include "runtime/forms/message_box.h"
#include "runtime/win32/win_path.h"

#include "runtime/forbidden.h"

namespace setup {

rt::Font DialogFont() {
  rt::Font font;
  font.name = "Arial";
  font.size = 8;
  return font;
}

TChooseDirForm::TChooseDirForm(rt::Environment& env, rt::Machine& machine)
    : Form(env), NewDirectoryListBox1(machine), NewDriveComboBox1(machine), machine_(machine) {
  DeclareForm("ChooseDirForm", "Select Folder", 232, 275);
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons.minimize = false;
  captionButtons.maximize = false;
  startPosition = rt::StartPosition::ScreenCenter;
  showInTaskbar = false;
  font = DialogFont();

  Declare(Label1, "Label1", nullptr, {8, 8, 216, 42});
  Label1.wordWrap = true;
  Declare(Label4, "Label4", nullptr, {8, 54, 216, 14}, "&Path:");
  Declare(TheEdit, "TheEdit", nullptr, {8, 70, 216, 21});
  Declare(Label3, "Label3", nullptr, {8, 98, 145, 14}, "Available &Folders:");
  Declare(NewDirectoryListBox1, "NewDirectoryListBox1", nullptr, {8, 114, 145, 106});
  Declare(Label2, "Label2", nullptr, {8, 226, 145, 14}, "Dri&ves:");
  Declare(NewDriveComboBox1, "NewDriveComboBox1", nullptr, {8, 242, 145, 22});
  Declare(Button1, "Button1", nullptr, {161, 114, 63, 23}, "OK");
  Button1.isDefault = true;
  Button1.modalResult = static_cast<int>(rt::MsgResult::Ok);
  Declare(Button2, "Button2", nullptr, {161, 143, 63, 23}, "Cancel");
  Button2.isCancel = true;
  Button2.modalResult = static_cast<int>(rt::MsgResult::Cancel);
  Declare(CreateName, "CreateName", nullptr, {161, 226, 63, 14});
  CreateName.visible = false;

  for (rt::Control* control : Controls()) control->font = font;
  // Both lists worked out their row height in their constructors, from the font they had then.
  NewDirectoryListBox1.FontChanged();
  NewDriveComboBox1.FontChanged();

  // Attached before the first SetDirectory, so that this change already fills the path box. The
  // combo has no drives yet and ignores the call it gets; BuildList then selects the drive.
  NewDirectoryListBox1.onDirChange = [this] { NewDirectoryListBox1Change(); };
  NewDriveComboBox1.SetDirList(&NewDirectoryListBox1);
  NewDirectoryListBox1.SetDirectory(machine.GetCurrentDirectory());
  NewDriveComboBox1.BuildList();
}

void TChooseDirForm::NewDirectoryListBox1Change() {
  std::string text = NewDirectoryListBox1.Directory();
  if (!CreateName.caption.empty()) text = rt::WithTrailingBackslash(text) + CreateName.caption;
  TheEdit.SetText(text);
  NewDriveComboBox1.SetDrive(NewDirectoryListBox1.Drive());
}

std::optional<std::string> ChooseFolder(TChooseDirForm& form, const std::string& folder,
                                        const std::string& createName, const std::string& message) {
  // Must be set before the list moves, because the change handler appends it.
  form.CreateName.caption = createName;
  form.Label1.caption = message;
  // Drives may have come or gone since the last showing.
  form.NewDriveComboBox1.BuildList();
  std::string path;
  if (form.Machine().GetFullPathName(folder, path)) {
    // Climbs one level per failure: with only C:\A present, C:\A\B\C is tried, then C:\A\B, then
    // C:\A. A path that is its own parent is the root, which ends the climb.
    for (;;) {
      if (form.NewDirectoryListBox1.SetDirectory(path)) break;
      const std::string parent = rt::ExtractFileDir(path);
      if (parent == path) break;
      path = parent;
    }
  }
  // Comes after the moves above, whose change event writes the list's folder over the path box.
  form.TheEdit.SetText(folder);
  if (form.ShowModal() == static_cast<int>(rt::MsgResult::Cancel)) return std::nullopt;
  return form.TheEdit.Text();
}

}  // namespace setup
