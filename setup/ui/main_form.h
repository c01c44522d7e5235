#pragma once
// Setup's background window: the full-screen gradient with the product's name,
// and the step control that leads the run from the wizard through the
// installation to the last page and the end.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/display.h"
#include "runtime/forms/form.h"
#include "runtime/win32/shell.h"
#include "setup/ui/about_form.h"
#include "setup/ui/install_form.h"
#include "setup/ui/setup_context.h"
#include "setup/ui/wizard_form.h"

namespace setup {

// The step message's number; the wizard and the installation post it.
inline constexpr int kStepMessage = 4924;

// The background window's steps in order: each step message finishes one and
// starts the next.
enum class TInstallStep {
  None = 0,  // before the first step message
  Wizard = 1,
  Installation = 2,  // then the run records
  LastPage = 3,
  End = 4,
};

// The script's background colour as red, green and blue (a system colour
// resolved to its value).
rt::Color BackgroundRgb(std::int32_t color);
// MulDiv: a·b/c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c);

class TMainForm : public rt::Form {
 public:
  // The windows the steps lead through, and what finishing steps need.
  struct Parts {
    TWizardForm& wizard;
    TInstallForm& installForm;
    TAboutForm& about;
    TDiskPrompt& diskPrompt;
    rt::ShellService& shell;
  };

  TMainForm(rt::Environment& env, TSetupContext& context, Parts parts, int screenWidth, int screenHeight);

  // The gradient's 64 shades when the script asks for one; empty with a solid background.
  const std::vector<rt::Color>& Palette() const { return palette_; }
  void PaintBackground(rt::Bitmap& surface, double scale = 1) const;

  // Posts the step message; it is handled when the program's loop next runs
  // ProcessPostedMessages (never inside the handler that posts it).
  void PostStepMessage();
  // Handles the posted step messages; a no-op while one is being handled.
  void ProcessPostedMessages();
  bool MessagesPending() const { return pendingSteps_ > 0; }
  // The step message itself: finishes the current step and starts the next.
  void StepMessage();

  TInstallStep installStep = TInstallStep::None;
  bool Closing() const { return closing_; }
  // The installation finished: the steps went on past it.
  bool Installed() const { return installStep >= TInstallStep::LastPage; }

  rt::Label YesLabel;
  rt::PaintBox Background;
  rt::MenuItem SystemSeparator, AboutItem;

  // The program's loop: keeps windows answering while run records or an
  // installation run (Qt dispatches its events; headless nothing).
  std::function<void()> dispatch;
  // Called whenever a step message is posted, so the loop can come round.
  std::function<void()> onPosted;
  // Brings a window to the top (the presenter's raise; headless nothing).
  std::function<void(rt::Form&)> bringToFront;

 private:
  void KeyPressed();
  void QueryUnload(bool& cancel);
  void FollowMinimize(bool minimized);
  void RunRecords();
  void ShowLastPage();
  void OpenReadme();
  // Ends the application without a question (the installation failed).
  void EndApplication();
  std::vector<rt::Form*> OwnedForms() const;

  TSetupContext& c_;
  Parts parts_;
  std::vector<rt::Color> palette_;
  int pendingSteps_ = 0;
  bool handling_ = false;
  bool closing_ = false;
  bool runningPrograms_ = false;
  bool minimized_ = false;
  bool activated_ = false;
  bool ending_ = false;
};

// Restarts the machine (never the host): the pending file moves are made;
// when that fails the user is told to do it.
void RestartComputer(rt::Machine& machine, rt::MessageBoxService& messages);

}  // namespace setup
