#pragma once
// STAND-IN until the progress window lands (coordinator's scaffolding; replaced on merge).
#include <functional>
#include <memory>

#include "runtime/forms/display.h"
#include "runtime/forms/form.h"
#include "setup/install/engine.h"

namespace setup {

class TInstallForm : public rt::Form, public TInstallProgress {
 public:
  explicit TInstallForm(rt::Environment& env);
  bool RunInstallation(const TInstallContext& context);
  bool CommonControlsUpdateInstalled() const { return commonControls_; }
  std::function<void()> onProcessMessages;
  void ProcessMessages() override {
    if (onProcessMessages) onProcessMessages();
  }
  rt::Label StatusLabel;
  rt::ProgressBar ProgressGauge;
  rt::CommandButton CancelButton;

 private:
  bool commonControls_ = false;
};

}  // namespace setup
