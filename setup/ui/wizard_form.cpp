// STAND-IN until the wizard lands.
#include "setup/ui/wizard_form.h"

namespace setup {

// Runs a plain wizard whose controls all lie directly on the form, without books or pages;
// ShowPage and Back do nothing. Next only moves pageNumber, and after the last step it hides the
// form and reports through onStepMessage. Cancel and the close box leave the decision to
// onRequestClose.
std::string ReplaceWizardPlaceholders(const std::string& text, const TSetupScript& script) {
  std::string out = text;
  auto replace = [&out](const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = out.find(from, at)) != std::string::npos; at += to.size())
      out.replace(at, from.size(), to);
  };
  replace("[name]", script.header.productName);
  replace("[name/ver]", script.header.productVersionName);
  replace("[kb]", std::to_string(script.totalSize / 1024));
  return out;
}

TWizardForm::TWizardForm(rt::Environment& env, TSetupContext& context) : rt::Form(env), c_(context) {
  DeclareForm("WizardForm", "Welcome", 480, 309);
  Declare(DirEdit, "DirEdit", nullptr, {10, 10, 200, 21});
  Declare(GroupEdit, "GroupEdit", nullptr, {10, 40, 200, 21});
  Declare(NoIconsCheck, "NoIconsCheck", nullptr, {10, 70, 200, 17}, "Don't create any Program Icons");
  Declare(ShowReadmeCheck, "ShowReadmeCheck", nullptr, {10, 100, 200, 17});
  Declare(InstCheck, "InstCheck", nullptr, {10, 130, 200, 17});
  Declare(YesRadio, "YesRadio", nullptr, {10, 160, 200, 17});
  Declare(NoRadio, "NoRadio", nullptr, {10, 180, 200, 17});
  Declare(FinishedLabel, "FinishedLabel", nullptr, {10, 200, 400, 30});
  Declare(BackButton, "BackButton", nullptr, {200, 270, 75, 23}, "< &Back");
  Declare(NextButton, "NextButton", nullptr, {275, 270, 75, 23}, "&Next >");
  Declare(CancelButton, "CancelButton", nullptr, {380, 270, 75, 23}, "Cancel");
  ShowReadmeCheck.visible = InstCheck.visible = YesRadio.visible = NoRadio.visible = false;
  ShowReadmeCheck.SetValue(rt::kChecked);
  YesRadio.SetValue(true);
  NextButton.onClick = [this] { NextButtonClick(); };
  BackButton.onClick = [this] { BackButtonClick(); };
  CancelButton.onClick = [this] { CancelButtonClick(); };
  onShow = [this] {
    // Fills both boxes only while the folder is empty, so showing the form again keeps what was
    // entered.
    if (DirEdit.Text().empty()) {
      DirEdit.SetText(c_.state.programFilesDir + c_.script.header.defaultFolderName);
      GroupEdit.SetText(c_.script.header.defaultProgramFolder);
    }
  };
  onQueryUnload = [this](bool& cancel) {
    // During an internal close, or with no callback set, cancel keeps the value it came with.
    if (!internalClose_ && onRequestClose) cancel = !onRequestClose();
  };
}

void TWizardForm::ShowPage() {}
void TWizardForm::NextButtonClick() {
  // Goes 0, 3, 4, 5, passing over the license and first information pages; at 5 or above the next
  // click ends the step.
  if (pageNumber == 0)
    pageNumber = 3;
  else if (pageNumber < 5)
    ++pageNumber;
  else {
    // Raised around Hide so that a close query arriving meanwhile does not ask the user.
    internalClose_ = true;
    Hide();
    internalClose_ = false;
    if (onStepMessage) onStepMessage();
  }
}
void TWizardForm::BackButtonClick() {}
void TWizardForm::CancelButtonClick() {
  // Without a callback the form simply stays open.
  if (onRequestClose && onRequestClose()) Hide();
}

}  // namespace setup
