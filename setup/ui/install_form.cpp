#include "setup/ui/install_form.h"

#include <algorithm>
#include <climits>

#include "setup/art/pictures.h"
#include "setup/install/setup_state.h"

#include "runtime/forbidden.h"

namespace setup {

TInstallForm::TInstallForm(rt::Environment& env) : Form(env) {
  DeclareForm("InstallForm", "Setup", 389, 140);
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons = {true, false, false};
  startPosition = rt::StartPosition::OwnerCenter;
  icon = art::Picture("SETUP_ICON");

  Declare(Animate1, "Animate1", nullptr,
          {(389 - art::kCopyFrameWidth) / 2, 8, art::kCopyFrameWidth, art::kCopyFrameHeight});
  Animate1.stripSource = art::CopyAnimation;
  Animate1.stripSteps = art::Steps("COPY_ANIMATION");
  Animate1.frameCount = art::kCopyFrames;
  Animate1.frameInterval = 80;
  Declare(StatusLabel, "StatusLabel", nullptr, {12, 76, 365, 16});
  Declare(FilenameLabel, "FilenameLabel", nullptr, {12, 92, 365, 16});
  Declare(ProgressGauge, "ProgressGauge", nullptr, {12, 110, 280, 20});
  Declare(CancelButton, "CancelButton", nullptr, {302, 108, 75, 23}, "Cancel");
  CancelButton.isCancel = true;

  font.name = "Arial";
  font.size = 8;
  for (rt::Control* control : Controls()) control->font = font;
  FilenameLabel.SetPath("");

  CancelButton.onClick = [this] { CancelButtonClick(); };
  onQueryUnload = [this](bool& cancel) { QueryUnload(cancel); };
}

bool TInstallForm::RunInstallation(const TInstallContext& context) {
  TInstaller installer(context, *this);
  // Clears up on every way out, an exception included. Being declared after the installer it is
  // destroyed first, so installer_ never points to a destroyed object.
  struct Running {
    TInstallForm& form;
    ~Running() {
      form.Animate1.SetActive(false);
      form.installer_ = nullptr;
    }
  } running{*this};
  installer_ = &installer;
  Animate1.SetActive(true);
  const bool installed = installer.RunInstallation();
  // Copied now, because the installer is gone once this function returns.
  commonControlsUpdate_ = installer.CommonControlsUpdateInstalled();
  return installed;
}

void TInstallForm::CancelButtonClick() {
  // installer_ is tested again after the question, in case the installation ended while it was
  // open.
  if (installer_ && ConfirmExitSetup(Env().messages) && installer_) installer_->RequestAbort();
}

// The window closes with the installation, never under it.
void TInstallForm::QueryUnload(bool& cancel) {
  if (!installer_) return;
  // Closing is refused whatever the answer; a yes only requests the abort.
  cancel = true;
  CancelButtonClick();
}

void TInstallForm::SetStatus(const std::string& text) {
  StatusLabel.caption = text;
  if (onRepaint) onRepaint();
}

void TInstallForm::SetFileName(const std::string& path) {
  FilenameLabel.SetPath(path);
  if (onRepaint) onRepaint();
}

void TInstallForm::SetProgress(std::int64_t position, std::int64_t maximum) {
  // The bar counts in int: a bigger installation is counted in coarser steps.
  const std::int64_t top = std::max<std::int64_t>(maximum, 0);
  // The added 1 makes the result fit in an int. A maximum of 5,000,000,000 gives 2 + 1 = 3, so the
  // bar runs to 1,666,666,666 and position 2,500,000,000 shows as 833,333,333.
  const std::int64_t step = top > INT_MAX ? top / INT_MAX + 1 : 1;
  ProgressGauge.min = 0;
  ProgressGauge.max = static_cast<int>(top / step);
  ProgressGauge.SetPosition(static_cast<int>(std::clamp<std::int64_t>(position, 0, top) / step));
}

void TInstallForm::ProcessMessages() {
  if (onProcessMessages) onProcessMessages();
}

}  // namespace setup
