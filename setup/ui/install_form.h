#pragma once
// The progress window: the copy animation, the phase, the file being
// written and a bar over the whole installation, with Cancel. It runs the
// installation and shows what the engine reports.

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/forms/display.h"
#include "runtime/forms/form.h"
#include "setup/install/engine.h"
#include "setup/ui/path_label.h"

namespace setup {

class TInstallForm : public rt::Form, public TInstallProgress {
 public:
  explicit TInstallForm(rt::Environment& env);

  // Installs; true when everything is in place. On false the engine has
  // rolled every change back already.
  bool RunInstallation(const TInstallContext& context);
  bool CommonControlsUpdateInstalled() const { return commonControlsUpdate_; }
  bool Running() const { return installer_ != nullptr; }
  // The installation running now (its undo list), or nullptr.
  const TInstaller* Installer() const { return installer_; }

  // Cancel and the close box: "Exit Setup?", and on Yes the engine stops at
  // its next check and rolls back. The window stays until it has.
  void CancelButtonClick();

  // TInstallProgress
  void SetStatus(const std::string& text) override;
  void SetFileName(const std::string& path) override;
  void SetProgress(std::int64_t position, std::int64_t maximum) override;
  void ProcessMessages() override;

  // The program's event dispatch while the copy runs (headless: nothing).
  std::function<void()> onProcessMessages;
  // Brings the window up to date at once (the program's repaint; headless: nothing).
  std::function<void()> onRepaint;

  rt::Animation Animate1;
  rt::Label StatusLabel;
  TNewPathLabel FilenameLabel;
  rt::ProgressBar ProgressGauge;
  rt::CommandButton CancelButton;

 private:
  void QueryUnload(bool& cancel);

  TInstaller* installer_ = nullptr;
  bool commonControlsUpdate_ = false;
};

}  // namespace setup
