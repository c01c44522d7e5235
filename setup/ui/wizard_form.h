#pragma once
// STAND-IN until the wizard lands (coordinator's scaffolding; replaced on merge).
#include <functional>
#include <optional>
#include <string>

#include "runtime/forms/form.h"
#include "setup/ui/setup_context.h"

namespace setup {

std::string ReplaceWizardPlaceholders(const std::string& text, const TSetupScript& script);

class TWizardForm : public rt::Form {
 public:
  TWizardForm(rt::Environment& env, TSetupContext& context);
  rt::TextBox DirEdit, GroupEdit;
  rt::CheckBox NoIconsCheck, ShowReadmeCheck, InstCheck;
  rt::OptionButton YesRadio, NoRadio;
  rt::Label FinishedLabel;
  rt::CommandButton NextButton, BackButton, CancelButton;
  int pageNumber = 0;
  void ShowPage();
  void NextButtonClick();
  void BackButtonClick();
  void CancelButtonClick();
  std::function<void()> onStepMessage;
  std::function<bool()> onRequestClose;
  std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
      onChooseFolder;

 private:
  TSetupContext& c_;
  bool internalClose_ = false;
};

}  // namespace setup
