// What keeps the user on a wizard page: the installation folder and the
// program-folder name checks, and the program-folder box and list kept in step.
#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/base/translation.h"
#include "runtime/win32/win_path.h"
#include "setup/install/folder_checks.h"
#include "setup/install/setup_state.h"
#include "setup/ui/wizard_form.h"

#include "runtime/forbidden.h"

namespace setup {

// Vets what the user typed before Next may leave the folder or program-folder page, and lets two
// linked controls follow each other. CheckFolder and CheckGroupName write the trimmed text back to
// the box and return false after an error or a declined question, which makes NextButtonClick stay
// on the page. The box and list handlers share inGroupSync_: the one that runs first sets it, so
// the change it makes in the other control does not come back to it.
bool TWizardForm::CheckFolder() {
  rt::MessageBoxService& messages = Env().messages;
  DirEdit.SetText(TrimBlanks(DirEdit.Text()));
  const std::string dir = DirEdit.Text();
  // The free bytes in 64 bits: a product of 32-bit cluster counts wraps on
  // drives of 4 GB and more and would call a big empty drive full.
  std::uint64_t freeToCaller = 0;
  std::string folder;
  if (const std::optional<std::string> fault =
          InstallFolderFault(context_.machine, dir, &freeToCaller, &folder)) {
    ShowSetupMessage(messages, *fault, "", mkError, rt::MsgButtons::Ok);
    return false;
  }
  // Reached only without a fault, so a refused entry stays in the box to be corrected. The code
  // below and the Finish step read the box, not dir.
  DirEdit.SetText(folder);

  // A negative total counts as 0; cast straight to unsigned, -1 would become the largest 64-bit
  // number and no drive would have room.
  const std::uint64_t needed =
      static_cast<std::uint64_t>(std::max<std::int64_t>(context_.script.totalSize, 0));
  if (freeToCaller < needed) {
    const std::string text = rt::Tr(
        "Setup requires at least %1 KB of free space to install, but the selected drive only has %2 KB "
        "available.\r\n\r\nDo you want to continue anyway?",
        {std::to_string(needed / 1024), std::to_string(freeToCaller / 1024)});
    if (ShowSetupMessage(messages, text, "Not Enough Disk Space", mkConfirmation, rt::MsgButtons::YesNo, 2) !=
        rt::MsgResult::Yes)
      return false;
  }

  const rt::DWORD attributes = context_.machine.GetFileAttributes(DirEdit.Text());
  // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so without its own test a
  // missing folder would pass as an existing one.
  if (attributes == rt::INVALID_FILE_ATTRIBUTES || !(attributes & rt::FILE_ATTRIBUTE_DIRECTORY)) {
    const std::string text =
        rt::Tr("The Installation Folder '%1' does not exist. \r\n\r\nDo you wish Setup to create it for you?",
               {DirEdit.Text()});
    if (ShowSetupMessage(messages, text, "Folder Does Not Exist", mkConfirmation, rt::MsgButtons::YesNo) !=
        rt::MsgResult::Yes)
      return false;
  }
  return true;
}

bool TWizardForm::CheckGroupName() {
  GroupEdit.SetText(TrimBlanks(GroupEdit.Text()));
  const std::optional<std::string> fault = GroupNameFault(GroupEdit.Text());
  if (!fault) return true;
  ShowSetupMessage(Env().messages, *fault, "", mkError, rt::MsgButtons::Ok);
  return false;
}

void TWizardForm::GroupEditChange() {
  if (inGroupSync_) return;
  inGroupSync_ = true;
  // When no entry has the typed name, -1 remains and clears the selection.
  int match = -1;
  for (int i = 0; i < GroupList.Count() && match < 0; ++i)
    if (rt::SameName(GroupList.Item(i), GroupEdit.Text())) match = i;
  GroupList.SetItemIndex(match);
  inGroupSync_ = false;
}

void TWizardForm::GroupListClick() {
  // With nothing selected there is no name to copy, and the typed one must stay.
  if (inGroupSync_ || GroupList.ItemIndex() < 0) return;
  inGroupSync_ = true;
  GroupEdit.SetText(GroupList.Text());
  inGroupSync_ = false;
}

void TWizardForm::NoIconsCheckClick() {
  const bool noIcons = NoIconsCheck.Value() == rt::kChecked;
  for (rt::Control* control :
       {static_cast<rt::Control*>(&GroupEdit), static_cast<rt::Control*>(&GroupList)}) {
    control->enabled = !noIcons;
    control->backColor = noIcons ? rt::kColorButtonFace : rt::kColorWindow;
  }
  if (noIcons) {
    inGroupSync_ = true;
    GroupList.SetItemIndex(-1);
    inGroupSync_ = false;
  }
}

}  // namespace setup
