// The wizard's design: its controls with their places, fonts and colours, and
// the texts it sets when it is made.
#include <string>

#include "runtime/base/translation.h"
#include "setup/art/pictures.h"
#include "setup/ui/wizard_form.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Builds the whole wizard once, in the constructor: first the tree of books, pages and controls,
// then the captions and memo texts taken from the script. The first book fills the form above the
// buttons; its frame page holds the left picture and the second book, while the license and
// information pages take the full width. The order in which pages are declared is the order of the
// page numbers that ShowPage uses. Fonts and event handlers are set after the last control is
// declared, because the font loop reaches only controls that exist by then.
constexpr rt::Color kMaroon = rt::Rgb(128, 0, 0);

rt::Font Arial(double size, bool bold = false) {
  rt::Font font;
  font.name = "Arial";
  font.size = size;
  font.bold = bold;
  return font;
}

// The search goes on behind the inserted text, so a replacement that holds its own placeholder
// ends: "[name]" replaced by "A[name]" gives "A[name]" and stops. what must not be empty, since an
// empty string is found at every position and the loop would not end.
void Replace(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// A page's section title beside its small picture.
constexpr rt::Rect kPicture{0, 0, 32, 32};
// The title starts 12 to the right of the 32 wide picture and ends at 44 + 293 = 337, the width of
// the second book.
constexpr rt::Rect kTitle{44, 6, 293, 22};

}  // namespace

std::string ReplaceWizardPlaceholders(const std::string& text, const TSetupScript& script) {
  // Translated before anything is filled in, so that the text handed to Tr is the fixed one with
  // its placeholders and not one that changes with the product.
  std::string result = rt::Tr(text);
  // "[name]" cannot match inside "[name/ver]", because its bracket closes right after the word.
  // Each pass also sees what earlier passes put in: a product name holding "[kb]" would get the
  // size in its place.
  Replace(result, "[name]", script.header.productName);
  Replace(result, "[name/ver]", script.header.productVersionName);
  // Whole KB, rounded down: 1536 bytes give "1".
  Replace(result, "[kb]", std::to_string(script.totalSize / 1024));
  return result;
}

// The context is kept by reference and must outlive the form. Its script has to be loaded already,
// as SetTexts reads it here and not when a page is shown.
TWizardForm::TWizardForm(rt::Environment& env, TSetupContext& context) : Form(env), context_(context) {
  DeclareControls();
  SetTexts();
}

void TWizardForm::DeclareControls() {
  DeclareForm("WizardForm", "Welcome", 480, 309);
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons = {true, false, false};
  startPosition = rt::StartPosition::OwnerCenter;
  icon = art::Picture("SETUP_ICON");

  Declare(Notebook1, "Notebook1", nullptr, {0, 0, 480, 256});
  // The book1Page numbers in kPages count these four in this order: frame 0, license 1,
  // information before 2 and after 3. A page put in between shifts the later ones, and kPages must
  // change with it.
  Declare(FramePage, "FramePage", &Notebook1, {});
  Declare(LicensePage, "LicensePage", &Notebook1, {});
  Declare(InfoBeforePage, "InfoBeforePage", &Notebook1, {});
  Declare(InfoAfterPage, "InfoAfterPage", &Notebook1, {});
  DeclareFramePages();
  DeclareOwnPages();

  Declare(Label10, "Label10", nullptr, {8, 259, 300, 14});
  Label10.enabled = false;
  Declare(Bevel3, "Bevel3", nullptr, {8, 274, 464, 2});
  Bevel3.shape = rt::BevelShape::TopLine;
  // Back ends where Next begins, 239 + 75 = 314. Cancel stands 8 further on and ends at 472, flush
  // with the line above the buttons (8 + 464).
  Declare(BackButton, "BackButton", nullptr, {239, 280, 75, 23}, "< &Back");
  Declare(NextButton, "NextButton", nullptr, {314, 280, 75, 23}, "&Next >");
  NextButton.isDefault = true;
  Declare(CancelButton, "CancelButton", nullptr, {397, 280, 75, 23}, "Cancel");
  CancelButton.isCancel = true;

  Notebook1.Layout();
  Notebook2.Layout();

  font = Arial(8);
  // Overwrites the font of each declared control, so the larger titles and the bold Next button
  // must come after this loop.
  for (rt::Control* control : Controls()) control->font = font;
  for (rt::Label* title : {&Label4, &Label5, &Label7, &Label8, &Label9, &Label11, &Label14})
    title->font = Arial(12, true);
  NextButton.font.bold = true;

  BackButton.onClick = [this] { BackButtonClick(); };
  NextButton.onClick = [this] { NextButtonClick(); };
  CancelButton.onClick = [this] { CancelButtonClick(); };
  Button1.onClick = [this] { Button1Click(); };
  // This handler and the list's below change each other's control; inGroupSync_ keeps them from
  // answering one another.
  GroupEdit.onChange = [this] { GroupEditChange(); };
  GroupList.onClick = [this] { GroupListClick(); };
  NoIconsCheck.onClick = [this] { NoIconsCheckClick(); };
  // The form is shown again after the files are copied; FirstShow returns at once then, so the
  // user's entries are not reset to the defaults.
  onShow = [this] { FirstShow(); };
  onQueryUnload = [this](bool& cancel) { QueryUnload(cancel); };
}

// The common frame: the left picture beside the second book's pages.
void TWizardForm::DeclareFramePages() {
  const rt::Bitmap setupIcon = art::Picture("SETUP_ICON");
  Declare(Image4, "Image4", &FramePage, {8, 8, 119, 246});
  Image4.picture = art::Picture("WIZARD");
  Image4.pictureSteps = art::Steps("WIZARD");
  // Starts 8 to the right of the picture, which ends at 8 + 119 = 127, and ends at 472 like the
  // button row.
  Declare(Notebook2, "Notebook2", &FramePage, {135, 8, 337, 246});
  // The book2Page numbers in kPages follow this order: welcome 0, folder 1, group 2, finished 3,
  // ready 4. Ready is shown before finished all the same, because kPages and not this order
  // decides the sequence.
  Declare(WelcomePage, "WelcomePage", &Notebook2, {});
  Declare(FolderPage, "FolderPage", &Notebook2, {});
  Declare(GroupPage, "GroupPage", &Notebook2, {});
  Declare(FinishedPage, "FinishedPage", &Notebook2, {});
  Declare(ReadyPage, "ReadyPage", &Notebook2, {});

  Declare(Image8, "Image8", &WelcomePage, kPicture);
  Image8.picture = setupIcon;
  Image8.pictureSteps = art::Steps("SETUP_ICON");
  Declare(Label4, "Label4", &WelcomePage, kTitle, "Welcome!");
  Declare(Label1, "Label1", &WelcomePage, {0, 44, 337, 40});
  Declare(Label2, "Label2", &WelcomePage, {0, 84, 337, 100});
  Declare(Label3, "Label3", &WelcomePage, {0, 206, 337, 36}, "");
  Label3.foreColor = kMaroon;

  Declare(Image5, "Image5", &FolderPage, kPicture);
  Image5.picture = art::Picture("PAGE_FOLDER");
  Image5.pictureSteps = art::Steps("PAGE_FOLDER");
  Declare(Label8, "Label8", &FolderPage, kTitle, "Installation Folder");
  Declare(SelectFolderLabel, "SelectFolderLabel", &FolderPage, {0, 44, 337, 28});
  Declare(Label6, "Label6", &FolderPage, {0, 76, 337, 16}, "To install to this folder, click Next.");
  Declare(Label12, "Label12", &FolderPage, {0, 96, 337, 28},
          "If you wish to install to a different folder, click Browse and select another folder.");
  Declare(Label13, "Label13", &FolderPage, {0, 128, 337, 28},
          "You can choose not to install this program by clicking Cancel and exit Setup.");
  Declare(DiskSpaceLabel, "DiskSpaceLabel", &FolderPage, {0, 162, 337, 16});
  Declare(GroupBox1, "GroupBox1", &FolderPage, {0, 186, 337, 58}, "Installation Folder");
  // Placed relative to the group box, not the page: the box lies at 186, so this edit is 210 from
  // the top of the page. The button beside it ends at 244 + 83 = 327, leaving the same margin of
  // 10 as on the left.
  Declare(DirEdit, "DirEdit", &GroupBox1, {10, 24, 226, 21});
  DirEdit.maxLength = 63;
  Declare(Button1, "Button1", &GroupBox1, {244, 23, 83, 23}, "B&rowse...");

  Declare(Image6, "Image6", &GroupPage, kPicture);
  Image6.picture = art::Picture("PAGE_GROUP");
  Image6.pictureSteps = art::Steps("PAGE_GROUP");
  Declare(Label7, "Label7", &GroupPage, kTitle, "Select Program Folder");
  Declare(IconsLabel, "IconsLabel", &GroupPage, {0, 44, 337, 56});
  Declare(GroupEdit, "GroupEdit", &GroupPage, {0, 102, 337, 21});
  GroupEdit.maxLength = 63;
  Declare(GroupList, "GroupList", &GroupPage, {0, 127, 337, 96});
  // Set while the list is still empty; FillGroupList adds the names at the first showing.
  GroupList.SetSorted(true);
  Declare(NoIconsCheck, "NoIconsCheck", &GroupPage, {0, 227, 337, 17});
  NoIconsCheck.foreColor = kMaroon;
  // FirstShow makes it visible when the script's options have optAllowNoIcons.
  NoIconsCheck.visible = false;

  Declare(Image7, "Image7", &FinishedPage, kPicture);
  Image7.picture = setupIcon;
  Image7.pictureSteps = art::Steps("SETUP_ICON");
  Declare(Label9, "Label9", &FinishedPage, kTitle, "Installation Completed!");
  Declare(FinishedLabel, "FinishedLabel", &FinishedPage, {0, 44, 337, 72});
  Declare(InstCheck, "InstCheck", &FinishedPage, {0, 122, 337, 17},
          "Install Comctl32.Dll Update after Setup.");
  Declare(ShowReadmeCheck, "ShowReadmeCheck", &FinishedPage, {0, 146, 337, 17});
  // Takes the same place as ShowReadmeCheck, so the two must not be visible together.
  Declare(YesRadio, "YesRadio", &FinishedPage, {0, 146, 337, 17});
  Declare(NoRadio, "NoRadio", &FinishedPage, {0, 168, 337, 17});
  Declare(Label16, "Label16", &FinishedPage, {0, 228, 337, 16}, "Click Finish to complete Setup.");
  // The element type is spelled out because the list mixes check boxes and option buttons, whose
  // pointers have no common type to deduce.
  for (rt::Control* hidden :
       std::initializer_list<rt::Control*>{&InstCheck, &ShowReadmeCheck, &YesRadio, &NoRadio})
    hidden->visible = false;
  // A preset tick does nothing while the box is hidden: NextButtonClick starts the update only if
  // InstCheck is both visible and ticked.
  InstCheck.SetValue(rt::kChecked);
  ShowReadmeCheck.SetValue(rt::kChecked);
  YesRadio.SetValue(true);

  Declare(Image3, "Image3", &ReadyPage, kPicture);
  Image3.picture = art::Picture("PAGE_READY");
  Image3.pictureSteps = art::Steps("PAGE_READY");
  Declare(Label14, "Label14", &ReadyPage, kTitle, "Ready To Install");
  Declare(Label15, "Label15", &ReadyPage, {0, 44, 337, 84},
          "Setup has enough information to start copying the Program Files. If you want to review or change "
          "any settings, click Back. If you are satisfied with the settings, click Next to begin copying "
          "files.");
}

// The pages that fill the whole first book: license and the two information pages.
void TWizardForm::DeclareOwnPages() {
  Declare(Image1, "Image1", &LicensePage, {8, 8, 32, 32});
  Image1.picture = art::Picture("SETUP_ICON");
  Image1.pictureSteps = art::Steps("SETUP_ICON");
  Declare(LicenseLabel1, "LicenseLabel1", &LicensePage, {52, 8, 420, 30});
  Declare(LicenseMemo, "LicenseMemo", &LicensePage, {8, 44, 464, 168});
  LicenseMemo.backColor = rt::kColorButtonFace;
  Declare(LicenseLabel2, "LicenseLabel2", &LicensePage, {8, 218, 464, 30});

  const rt::Bitmap left = art::Picture("WIZARD");
  // Same places as the frame's picture and second book, so the picture does not move when the
  // wizard turns to this page.
  Declare(Image2, "Image2", &InfoBeforePage, {8, 8, 119, 246});
  Image2.picture = left;
  Image2.pictureSteps = art::Steps("WIZARD");
  Declare(Label5, "Label5", &InfoBeforePage, {135, 8, 337, 22}, "Readme Information");
  Declare(InfoBeforeMemo, "InfoBeforeMemo", &InfoBeforePage, {135, 36, 337, 218});

  Declare(Image9, "Image9", &InfoAfterPage, {8, 8, 119, 246});
  Image9.picture = left;
  Image9.pictureSteps = art::Steps("WIZARD");
  Declare(Label11, "Label11", &InfoAfterPage, {135, 8, 337, 22}, "Program Information");
  Declare(InfoAfterMemo, "InfoAfterMemo", &InfoAfterPage, {135, 36, 337, 218});
}

void TWizardForm::SetTexts() {
  const TSetupScript& script = context_.script;
  const auto placed = [&script](const std::string& text) { return ReplaceWizardPlaceholders(text, script); };
  // The low byte of GetVersion is the major version: Windows 95 gives 4 and gets "folder", NT 3.51
  // gives 3 and gets "directory".
  const bool newShell = (context_.machine.GetVersion() & 0xFF) > 3;

  LicenseLabel1.caption = placed(
      "Please read the following License Agreement. Use the scroll bar or press the Page Down key to view "
      "the "
      "rest of the agreement.");
  LicenseLabel2.caption = placed(
      "Do you accept all the terms of this License Agreement? If you choose No, Setup will close. To install "
      "[name], you must accept this agreement.");
  DiskSpaceLabel.caption = placed("The program requires at least [kb] KB of disk space.");
  NoIconsCheck.caption = placed("Don't create any Program Icons");
  FinishedLabel.caption = placed("Setup has finished installing [name] on your computer.");
  if (context_.state.folderInUse)
    FinishedLabel.caption += rt::Tr(" You may now launch the program by clicking the program icons created.");
  ShowReadmeCheck.caption = placed("Yes, I would like to view the Readme file");
  YesRadio.caption = placed("&Yes, restart my computer now");
  NoRadio.caption = placed("&No, I will restart my computer later");
  // The sentence is put together before it is translated, so each of the two wordings needs a
  // translation of its own.
  SelectFolderLabel.caption = placed(std::string("Setup will install [name] in the following ") +
                                     (newShell ? "folder" : "directory") + ".");
  IconsLabel.caption = placed(
      "Setup will add Program Icons to the Program Folder listed below. You may type a new Folder name, or "
      "select one from the existing Folders list. Click Next to continue.");
  Label1.caption =
      placed("Welcome to the [name] setup program. This will install [name/ver] on your computer.\r\n\r\n");
  Label2.caption = placed(
      "It is strongly recommended that you exit all Windows Programs before running this Setup "
      "Program.\r\n\r\nClick Cancel to quit Setup and then close any programs you have running. Click Next "
      "to "
      "continue with the Setup Program.");
  for (rt::Label* label :
       {&Label1, &Label2, &Label3, &Label6, &Label12, &Label13, &Label15, &Label16, &LicenseLabel1,
        &LicenseLabel2, &SelectFolderLabel, &DiskSpaceLabel, &IconsLabel, &FinishedLabel})
    label->wordWrap = true;

  // A text ends at its first zero, as the boxes read it.
  const auto memoText = [](const std::optional<std::string>& text) {
    // Without a zero, find gives npos and substr keeps the whole text; "ab", a zero and "cd" give
    // "ab". A missing text becomes an empty memo, but HasText asks the optional itself, so a text
    // that is present and empty still gets its page.
    return text ? text->substr(0, text->find('\0')) : std::string();
  };
  LicenseMemo.SetText(memoText(script.licenseText));
  InfoBeforeMemo.SetText(memoText(script.infoBeforeText));
  InfoAfterMemo.SetText(memoText(script.infoAfterText));

  // Cut after translation and filling in, so a long name costs the end of the caption: in the
  // untranslated text, a name of 66 characters leaves only " Set" behind it.
  Label10.caption = rt::Tr("%1 Setup ", {script.header.productName}).substr(0, 70);
}

}  // namespace setup
