#pragma once
// The new-disk dialog: asks for the disk whose data file is missing, with a
// path box, Browse through the folder dialog, and OK only once the file is
// there. TNewDiskPrompt is how the installation asks.

#include <memory>
#include <optional>
#include <string>

#include "runtime/forms/form.h"
#include "runtime/win32/machine.h"
#include "setup/script/source_files.h"
#include "setup/ui/choose_dir_form.h"

namespace setup {

class TNewDiskForm : public rt::Form {
 public:
  TNewDiskForm(rt::Environment& env, rt::Machine& machine, TChooseDirForm& chooseDir);

  // Texts for disk `disk`, whose data file is `fileName`, proposing `folder`.
  void Prepare(int disk, const std::string& fileName, const std::string& folder);
  // The folder the file was found in on OK, with a trailing backslash.
  const std::string& Folder() const { return folder_; }

  rt::ImageBox Image1;
  rt::Label SelectDiskLabel;
  rt::Label PathLabel;
  rt::TextBox PathEdit;
  rt::CommandButton BrowseButton, OKButton, CancelButton;

  void OKButtonClick();
  void CancelButtonClick();
  void BrowseButtonClick();
  void FormCloseQuery(bool& cancel);

 private:
  // "folder" from the 95 family and NT 4 on, "directory" before.
  std::string FolderWord() const;

  rt::Machine& machine_;
  TChooseDirForm& chooseDir_;
  std::string fileName_;
  std::string folder_;
};

class TNewDiskPrompt : public TDiskPrompt {
 public:
  // Asks through the program's own dialog (the one its console and windows know).
  explicit TNewDiskPrompt(TNewDiskForm& form) : form_(&form) {}
  // Asks through a dialog of its own.
  TNewDiskPrompt(rt::Environment& env, rt::Machine& machine, TChooseDirForm& chooseDir)
      : owned_(std::make_unique<TNewDiskForm>(env, machine, chooseDir)), form_(owned_.get()) {}
  // The dialog, shown modally: the confirmed folder with a trailing
  // backslash, or nothing when the user cancelled.
  std::optional<std::string> AskForDisk(int disk, const std::string& fileName,
                                        const std::string& folder) override;

 private:
  std::unique_ptr<TNewDiskForm> owned_;
  TNewDiskForm* form_;
};

}  // namespace setup
