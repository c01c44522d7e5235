// STAND-IN until the progress window lands.
#include "setup/ui/install_form.h"

namespace setup {

TInstallForm::TInstallForm(rt::Environment& env) : rt::Form(env) {
  DeclareForm("InstallForm", "Setup", 389, 140);
  Declare(StatusLabel, "StatusLabel", nullptr, {10, 10, 300, 16});
  Declare(ProgressGauge, "ProgressGauge", nullptr, {10, 60, 300, 16});
  Declare(CancelButton, "CancelButton", nullptr, {150, 100, 75, 23}, "Cancel");
}

bool TInstallForm::RunInstallation(const TInstallContext& context) {
  TInstaller installer(context, *this);
  const bool ok = installer.RunInstallation();
  commonControls_ = installer.CommonControlsUpdateInstalled();
  return ok;
}

}  // namespace setup
