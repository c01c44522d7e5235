#pragma once
// The folder dialog: a path box that follows the folder list (plus a name to
// append), the folder list and the drive list. The wizard's Browse button and
// the new-disk dialog use it through ChooseFolder.

#include <optional>
#include <string>

#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"
#include "runtime/win32/machine.h"
#include "setup/ui/directory_list.h"
#include "setup/ui/drive_combo.h"

namespace setup {

// The font of Setup's dialogs.
rt::Font DialogFont();

class TChooseDirForm : public rt::Form {
 public:
  TChooseDirForm(rt::Environment& env, rt::Machine& machine);

  rt::Label Label1;  // the caller's message
  rt::Label Label4;
  rt::TextBox TheEdit;
  rt::Label Label3;
  TNewDirectoryListBox NewDirectoryListBox1;
  rt::Label Label2;
  TNewDriveComboBox NewDriveComboBox1;
  rt::CommandButton Button1, Button2;
  rt::Label CreateName;  // hidden: the folder name appended to the list's folder, may be empty

  rt::Machine& Machine() const { return machine_; }

  // The list changed folder: the path box shows it, with CreateName appended.
  void NewDirectoryListBox1Change();

 private:
  rt::Machine& machine_;
};

// Shows the dialog with `folder` in the path box and the list opened at that
// folder (or the nearest folder above it that exists; where it was when none
// does), `createName` to append and `message` above. The path box's text, or
// nothing when the user cancelled.
std::optional<std::string> ChooseFolder(TChooseDirForm& form, const std::string& folder,
                                        const std::string& createName, const std::string& message);

}  // namespace setup
