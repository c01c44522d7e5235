#pragma once
// Setup's wizard: welcome, license, information, installation folder,
// program folder and ready pages before the installation; information and
// finished pages after it. One object serves both halves of the run: the
// background window hides it while the files are copied and shows it again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"
#include "setup/script/script.h"
#include "setup/ui/setup_context.h"

namespace setup {

// "[name]", "[name/ver]" and "[kb]" (the files' size in whole KB) replaced,
// in that order, case-sensitively.
std::string ReplaceWizardPlaceholders(const std::string& text, const TSetupScript& script);

// The pages in the order Next turns them, each named as its notebook page.
enum class TWizardPage {
  Welcome = 0,
  License = 1,
  InfoBefore = 2,
  Folder = 3,
  Group = 4,
  Ready = 5,
  // After the installation:
  InfoAfter = 6,
  Finished = 7,
};

// Starts a program without waiting (the common-controls update).
using TStartProgram = std::function<void(const std::string& commandLine)>;

class TWizardForm : public rt::Form {
 public:
  TWizardForm(rt::Environment& env, TSetupContext& context);

  // The page for the current pageNumber: books, captions, buttons, focus.
  void ShowPage();
  void NextButtonClick();
  void BackButtonClick();
  void CancelButtonClick();
  // Browse: the folder dialog, through onChooseFolder.
  void Button1Click();

  // Posts the step message to the background window (Next on the ready or the finished page).
  std::function<void()> onStepMessage;
  // Asks the background window to close; true when it accepted. Unset: the
  // "Exit Setup?" question decides.
  std::function<bool()> onRequestClose;
  // The folder dialog: the folder shown, the name to append, the message;
  // nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& folder, const std::string& createName,
                                           const std::string& message)>
      onChooseFolder;
  // How Finish starts the common-controls update; the machine's WinExec unless replaced.
  TStartProgram startProgram;

  TWizardPage pageNumber = TWizardPage::Welcome;

  rt::Notebook Notebook1, Notebook2;
  rt::NotebookPage FramePage, LicensePage, InfoBeforePage, InfoAfterPage;
  rt::NotebookPage WelcomePage, FolderPage, GroupPage, FinishedPage, ReadyPage;
  rt::ImageBox Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9;
  rt::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
      Label13, Label14, Label15, Label16;
  rt::Label LicenseLabel1, LicenseLabel2, SelectFolderLabel, DiskSpaceLabel, IconsLabel, FinishedLabel;
  rt::Memo LicenseMemo, InfoBeforeMemo, InfoAfterMemo;
  rt::GroupBox GroupBox1;
  rt::TextBox DirEdit, GroupEdit;
  rt::CommandButton Button1;
  rt::ListBox GroupList;
  rt::CheckBox NoIconsCheck, ShowReadmeCheck, InstCheck;
  rt::OptionButton YesRadio, NoRadio;
  rt::Bevel Bevel3;
  rt::CommandButton BackButton, NextButton, CancelButton;

 private:
  // Declarations and texts (wizard_design.cpp).
  void DeclareControls();
  void DeclareFramePages();
  void DeclareOwnPages();
  void SetTexts();
  // The first showing's work, once (wizard_pages.cpp).
  void FirstShow();
  void FillGroupList();
  // The checks that keep the user on a page (wizard_checks.cpp).
  bool CheckFolder();
  bool CheckGroupName();
  void GroupEditChange();
  void GroupListClick();
  void NoIconsCheckClick();
  void QueryUnload(bool& cancel);
  bool HasText(const std::optional<std::string>& text) const;
  // Hides the wizard without asking: it is shown again at the last step.
  void CloseInternally();

  TSetupContext& context_;
  bool firstShown_ = false;
  bool internalClose_ = false;
  bool inGroupSync_ = false;  // edit and list set each other without re-entry
};

}  // namespace setup
