// What keeps the user on a wizard page: the installation folder and the
// program-folder name checks, and the program-folder box and list kept in step.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/install/setup_state.h"
#include "setup/script/paths.h"
#include "setup/ui/wizard_form.h"

namespace setup {
namespace {

constexpr std::string_view kBadCharacters = "/:*?\"<>|,";

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

bool TWizardForm::CheckFolder() {
  rt::MessageBoxService& messages = Env().messages;
  const auto refuse = [&messages](const char* text) {
    ShowSetupMessage(messages, text, "", mkError, rt::MsgButtons::Ok);
    return false;
  };
  DirEdit.SetText(TrimBlanks(DirEdit.Text()));
  const std::string dir = DirEdit.Text();
  if (dir.find("\\\\") != std::string::npos)
    return refuse(
        "Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to "
        "map a network drive.");
  if (dir.size() <= 3 || dir[1] != ':' || dir[2] != '\\')
    return refuse("You must enter a full path with drive letter; for example:\r\nC:\\APP");
  if (dir.find_first_of(kBadCharacters, 3) != std::string::npos)
    return refuse(
        "The directory name cannot include any of the following characters after the colon:\r\n\r\n/ : * ? "
        "\" < > | ,");
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dir[0])));
  // The free bytes in 64 bits: a product of 32-bit cluster counts wraps on
  // drives of 4 GB and more and would call a big empty drive full.
  std::uint64_t freeToCaller = 0, totalBytes = 0, freeBytes = 0;
  if (drive < 'A' || drive > 'Z' ||
      !context_.machine.GetDiskFreeSpaceEx(std::string(1, drive) + ":\\", &freeToCaller, &totalBytes,
                                           &freeBytes))
    return refuse("The drive you selected does not exist. Please select another.");
  DirEdit.SetText(WithoutTrailingBackslash(dir));

  const std::uint64_t needed =
      static_cast<std::uint64_t>(std::max<std::int64_t>(context_.script.totalSize, 0));
  if (freeToCaller < needed) {
    const std::string text = "Setup requires at least " + std::to_string(needed / 1024) +
                             " KB of free space to install, but the selected drive only has " +
                             std::to_string(freeToCaller / 1024) +
                             " KB available.\r\n\r\nDo you want to continue anyway?";
    if (ShowSetupMessage(messages, text, "Not Enough Disk Space", mkConfirmation, rt::MsgButtons::YesNo, 2) !=
        rt::MsgResult::Yes)
      return false;
  }

  const rt::DWORD attributes = context_.machine.GetFileAttributes(DirEdit.Text());
  if (attributes == rt::INVALID_FILE_ATTRIBUTES || !(attributes & rt::FILE_ATTRIBUTE_DIRECTORY)) {
    const std::string text = "The Installation Folder '" + DirEdit.Text() +
                             "' does not exist. \r\n\r\nDo you wish Setup to create it for you?";
    if (ShowSetupMessage(messages, text, "Folder Does Not Exist", mkConfirmation, rt::MsgButtons::YesNo) !=
        rt::MsgResult::Yes)
      return false;
  }
  return true;
}

bool TWizardForm::CheckGroupName() {
  GroupEdit.SetText(TrimBlanks(GroupEdit.Text()));
  const std::string& name = GroupEdit.Text();
  const char* refusal = nullptr;
  if (name.empty()) {
    refusal = "You must enter a group name.";
  } else if (name.find('\\') != std::string::npos ||
             name.find_first_of(kBadCharacters) != std::string::npos) {
    refusal = "The group name cannot include any of the following characters:\r\n\r\n\\ / : * ? \" < > | ,";
  }
  if (!refusal) return true;
  ShowSetupMessage(Env().messages, refusal, "", mkError, rt::MsgButtons::Ok);
  return false;
}

void TWizardForm::GroupEditChange() {
  if (inGroupSync_) return;
  inGroupSync_ = true;
  int match = -1;
  for (int i = 0; i < GroupList.Count() && match < 0; ++i)
    if (SameTextIgnoringCase(GroupList.Item(i), GroupEdit.Text())) match = i;
  GroupList.SetItemIndex(match);
  inGroupSync_ = false;
}

void TWizardForm::GroupListClick() {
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
