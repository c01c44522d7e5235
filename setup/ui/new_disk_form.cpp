#include "setup/ui/new_disk_form.h"

#include <span>

#include "runtime/base/translation.h"
#include "runtime/win32/win_path.h"
#include "setup/art/pictures.h"
#include "setup/install/machine_files.h"
#include "setup/install/setup_state.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Blanks and control characters off both ends, as the path box is read.
std::string Trim(const std::string& text) {
  // The cast keeps characters above 127 from counting as blanks where char is signed: 0xE9 would
  // be -23 there, which is below the space.
  const auto isBlank = [](char ch) { return static_cast<unsigned char>(ch) <= ' '; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  // Text made up of blanks alone leaves begin equal to end and gives an empty string.
  return text.substr(begin, end - begin);
}

}  // namespace

TNewDiskForm::TNewDiskForm(rt::Environment& env, rt::Machine& machine, TChooseDirForm& chooseDir)
    : Form(env), machine_(machine), chooseDir_(chooseDir) {
  DeclareForm("NewDiskForm", "Please Insert the Next Disk", 377, 178);
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons.minimize = false;
  captionButtons.maximize = false;
  startPosition = rt::StartPosition::ScreenCenter;
  font = DialogFont();

  Declare(Image1, "Image1", nullptr, {8, 8, 48, 48});
  Image1.picture = art::Picture("NEW_DISK");
  Image1.pictureSteps = art::Steps("NEW_DISK");
  // Should the picture mark its background as the small ones do, it shows the dialog's face there.
  for (int y = 0; y < Image1.picture.Height(); ++y)
    for (rt::Color& pixel : std::span(Image1.picture.Row(y), Image1.picture.Width()))
      if (pixel == art::kKeyColor) pixel = backColor;
  Declare(SelectDiskLabel, "SelectDiskLabel", nullptr, {68, 8, 301, 84});
  SelectDiskLabel.wordWrap = true;
  Declare(PathLabel, "PathLabel", nullptr, {8, 100, 361, 14}, "&Path:");
  Declare(PathEdit, "PathEdit", nullptr, {8, 116, 276, 21});
  Declare(BrowseButton, "BrowseButton", nullptr, {292, 115, 77, 23}, "&Browse...");
  Declare(OKButton, "OKButton", nullptr, {212, 147, 77, 23}, "OK");
  OKButton.isDefault = true;
  Declare(CancelButton, "CancelButton", nullptr, {292, 147, 77, 23}, "Cancel");
  CancelButton.isCancel = true;
  for (rt::Control* control : Controls()) control->font = font;

  OKButton.onClick = [this] { OKButtonClick(); };
  CancelButton.onClick = [this] { CancelButtonClick(); };
  BrowseButton.onClick = [this] { BrowseButtonClick(); };
  onQueryUnload = [this](bool& cancel) { FormCloseQuery(cancel); };
}

std::string TNewDiskForm::FolderWord() const {
  // The low byte of the version is the major number: 4 for Windows 95 and NT 4 gives "folder", 3
  // for NT 3.51 gives "directory".
  return (machine_.GetVersion() & 0xFF) > 3 ? "folder" : "directory";
}

void TNewDiskForm::Prepare(int disk, const std::string& fileName, const std::string& folder) {
  // The word goes into the English sentence, which is translated whole: a
  // translation cannot agree with a word put in afterwards.
  SelectDiskLabel.caption = rt::Tr(
      "Please insert Disk %1 and click OK.\r\n\r\nIf the files on this disk can be found in a " +
          FolderWord() + " other than the one displayed below, enter the correct path or click Browse.",
      {std::to_string(disk)});
  fileName_ = fileName;
  folder_.clear();
  PathEdit.SetText(folder);
}

void TNewDiskForm::OKButtonClick() {
  const std::string path = rt::WithTrailingBackslash(Trim(PathEdit.Text())) + fileName_;
  std::string full;
  if (!machine_.GetFullPathName(path, full)) full = rt::FullPathOrAsGiven(path);
  if (TMachineSourceFiles(machine_).FileExists(full)) {
    folder_ = rt::WithTrailingBackslash(rt::ExtractFileDir(full));
    SetModalResult(static_cast<int>(rt::MsgResult::Ok));
    return;
  }
  const std::string word = FolderWord();
  ShowSetupMessage(Env().messages,
                   rt::Tr("The file \"%1\" could not be located in \"%2\". Please insert the correct disk or "
                          "select another " +
                              word + ".",
                          {fileName_, rt::ExtractFileDir(full)}),
                   "", mkError, rt::MsgButtons::Ok);
}

void TNewDiskForm::CancelButtonClick() {
  // On No the modal result stays unset and the dialog remains open.
  if (ConfirmExitSetup(Env().messages)) SetModalResult(static_cast<int>(rt::MsgResult::Cancel));
}

// OK and Cancel set a nonzero modal result, so a close they cause passes without a second
// question. A result of 0 means the close box was used, and there No keeps the dialog open.
void TNewDiskForm::FormCloseQuery(bool& cancel) {
  // The buttons decide for themselves; only the close box asks here.
  if (ModalResult() == 0) cancel = !ConfirmExitSetup(Env().messages);
}

void TNewDiskForm::BrowseButtonClick() {
  const std::optional<std::string> folder =
      ChooseFolder(chooseDir_, Trim(PathEdit.Text()), "",
                   "Please specify the location of the Next Disk and click OK to continue.");
  // A cancelled folder dialog returns nothing and leaves the typed path alone. A chosen folder
  // only fills the box; OK still has to find the file in it.
  if (folder) PathEdit.SetText(*folder);
}

std::optional<std::string> TNewDiskPrompt::AskForDisk(int disk, const std::string& fileName,
                                                      const std::string& folder) {
  form_->Prepare(disk, fileName, folder);
  // Cancel and the close box both end up here as "nothing", since only OK vouches for Folder().
  if (form_->ShowModal() != static_cast<int>(rt::MsgResult::Ok)) return std::nullopt;
  return form_->Folder();
}

}  // namespace setup
