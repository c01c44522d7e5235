// The wizard's pages: the first showing, turning pages with Next and Back,
// Browse, and leaving the wizard.
#include <exception>
#include <string>

#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/program_folder.h"
#include "setup/install/setup_state.h"
#include "setup/ui/wizard_form.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

struct PageInfo {
  int book1Page;
  int book2Page;  // -1: the second book stays as it is
  const char* caption;
};

// In the order of TWizardPage.
constexpr PageInfo kPages[] = {
    {0, 0, "Welcome"},
    {1, -1, "Software License Agreement"},
    {2, -1, "Information"},
    {0, 1, "Choose Destination Location"},
    {0, 2, "Select Program Folder"},
    {0, 4, "Start Copying Files"},
    {3, -1, "Information"},
    {0, 3, "Setup Complete"},
};
static_assert(std::size(kPages) == static_cast<std::size_t>(TWizardPage::Finished) + 1);

TWizardPage Turned(TWizardPage page, int by) { return TWizardPage{static_cast<int>(page) + by}; }

}  // namespace

bool TWizardForm::HasText(const std::optional<std::string>& text) const { return text.has_value(); }

void TWizardForm::FirstShow() {
  if (firstShown_) return;
  firstShown_ = true;
  DirEdit.SetText(context_.state.programFilesDir + context_.script.header.defaultFolderName);
  GroupEdit.SetText(context_.script.header.defaultProgramFolder);
  NoIconsCheck.visible = (context_.script.header.options & optAllowNoIcons) != 0;
  pageNumber = TWizardPage::Welcome;
  ShowPage();
  FillGroupList();
}

void TWizardForm::FillGroupList() {
  // The list is a convenience: when the folders cannot be listed it stays
  // as it is, without a message.
  try {
    for (std::string& name : ListProgramFolders(context_.machine, context_.dde, context_.state.commonPrograms))
      GroupList.AddItem(std::move(name));
  } catch (const std::exception&) {
  }
  GroupEditChange();
}

void TWizardForm::ShowPage() {
  using enum TWizardPage;
  const PageInfo& page = kPages[static_cast<std::size_t>(pageNumber)];
  Notebook1.SetPageIndex(page.book1Page);
  if (page.book2Page >= 0) Notebook2.SetPageIndex(page.book2Page);
  Notebook1.Layout();
  Notebook2.Layout();

  BackButton.caption = "< &Back";
  BackButton.enabled = (pageNumber != Welcome && pageNumber != InfoAfter && pageNumber != Finished) ||
                       (pageNumber == Finished && HasText(context_.script.infoAfterText));
  CancelButton.enabled = pageNumber < InfoAfter;
  if (pageNumber == License) {
    NextButton.caption = "&Yes";
    CancelButton.caption = "&No";
  } else if (pageNumber == Finished) {
    NextButton.caption = "&Finish";
    CancelButton.caption = "Cancel";
  } else {
    NextButton.caption = "&Next >";
    CancelButton.caption = "Cancel";
  }
  caption = page.caption;

  rt::Control* focus = nullptr;
  switch (pageNumber) {
    case License:
      focus = &LicenseMemo;
      break;
    case InfoBefore:
      focus = &InfoBeforeMemo;
      break;
    case Folder:
      focus = &DirEdit;
      break;
    case Group:
      focus = NoIconsCheck.Value() == rt::kChecked ? static_cast<rt::Control*>(&NoIconsCheck) : &GroupEdit;
      break;
    case InfoAfter:
      focus = &InfoAfterMemo;
      break;
    case Finished:
      if (ShowReadmeCheck.visible) {
        focus = &ShowReadmeCheck;
      } else if (YesRadio.visible && YesRadio.Value()) {
        focus = &YesRadio;
      } else if (NoRadio.visible && NoRadio.Value()) {
        focus = &NoRadio;
      } else {
        focus = &NextButton;
      }
      break;
    default:
      // A page with nothing to fill in: Return goes on, as the focus shows.
      focus = &NextButton;
      break;
  }
  focus->SetFocus();
}

void TWizardForm::NextButtonClick() {
  using enum TWizardPage;
  if (pageNumber == Folder && !CheckFolder()) return;
  if (pageNumber == Group && NoIconsCheck.Value() != rt::kChecked && !CheckGroupName()) return;
  if (pageNumber == Finished && InstCheck.visible && InstCheck.Value() == rt::kChecked) {
    // Quoted when the folder has a blank: unquoted, "C:\Program Files\..."
    // would start "C:\Program" (or fail) instead of the update.
    const std::string command =
        QuoteIfBlank(rt::WithTrailingBackslash(DirEdit.Text()) + "40Comupd.Exe") + " /r:n /q:a";
    if (startProgram) {
      startProgram(command);
    } else {
      rt::WinExec(context_.machine, command);
    }
  }
  if (pageNumber == Ready || pageNumber == Finished) {
    CloseInternally();
    if (onStepMessage) onStepMessage();
    return;
  }
  pageNumber = Turned(pageNumber, 1);
  if (pageNumber == License && !HasText(context_.script.licenseText)) pageNumber = Turned(pageNumber, 1);
  if (pageNumber == InfoBefore && !HasText(context_.script.infoBeforeText))
    pageNumber = Turned(pageNumber, 1);
  ShowPage();
}

void TWizardForm::BackButtonClick() {
  using enum TWizardPage;
  if (pageNumber == Welcome) return;
  pageNumber = Turned(pageNumber, -1);
  if (pageNumber == InfoBefore && !HasText(context_.script.infoBeforeText))
    pageNumber = Turned(pageNumber, -1);
  if (pageNumber == License && !HasText(context_.script.licenseText)) pageNumber = Turned(pageNumber, -1);
  ShowPage();
}

void TWizardForm::CancelButtonClick() { Close(); }

void TWizardForm::Button1Click() {
  if (!onChooseFolder) return;
  const std::optional<std::string> chosen =
      onChooseFolder(DirEdit.Text(), context_.script.header.defaultFolderName,
                     "Please choose the Installation Folder and click OK to continue.");
  if (chosen) DirEdit.SetText(*chosen);
}

// The close box and Cancel: the background window decides (it asks "Exit
// Setup?" before the installation). The wizard is only ever hidden, so the
// background window can show it again for the last pages.
void TWizardForm::QueryUnload(bool& cancel) {
  cancel = true;
  if (internalClose_) {
    Hide();
    return;
  }
  const bool accepted = onRequestClose ? onRequestClose() : ConfirmExitSetup(Env().messages);
  if (accepted) Hide();
}

void TWizardForm::CloseInternally() {
  internalClose_ = true;
  Close();
  internalClose_ = false;
}

}  // namespace setup
