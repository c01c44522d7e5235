// The wizard as the user meets it: its texts, the pages Next and Back lead
// to, the buttons on each page, the checks that keep the user on a page, the
// program-folder box and list, and leaving the wizard.
#include "setup/ui/wizard_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/install/program_folder.h"
#include "tests/setup/ui/form_checks.h"
#include "tests/setup/ui/wizard_fixture.h"

namespace setup {
namespace {

using rt::MsgResult;

// The rows share one script and differ only in their text. Matching is literal: another case, as
// in "[NAME]", or a missing closing bracket, as in "[kb", leaves the text as it was, and an empty
// text stays empty.
TEST(WizardPlaceholdersTest, NameVersionAndSizeAreReplacedCaseSensitively) {
  TSetupScript script;
  script.header.productName = "Kavlor";
  script.header.productVersionName = "Kavlor 1.0.2";
  // 6143 bytes, one byte short of 6 KB, so the "5" expected below holds only while the size is
  // rounded down.
  script.totalSize = 5 * 1024 + 1023;
  struct Case {
    std::string text, expected;
  };
  for (const Case& c : std::vector<Case>{
           {"[name] and [name]", "Kavlor and Kavlor"},
           {"[name/ver] needs [kb] KB", "Kavlor 1.0.2 needs 5 KB"},
           {"[NAME] [Name/ver] [kb", "[NAME] [Name/ver] [kb"},
           {"", ""},
       })
    EXPECT_EQ(ReplaceWizardPlaceholders(c.text, script), c.expected) << c.text;
  // A product name holding a placeholder is not replaced again by a later one.
  script.header.productName = "[kb]";
  // The replacements run one after another over the whole text: "[name]" becomes "[kb]", and the
  // size step then finds that and writes 5, as totalSize is still 6143.
  EXPECT_EQ(ReplaceWizardPlaceholders("[name]", script), "5");  // "[kb]" comes last, by design
}

// The texts depend on the script, the state and the Windows version at the moment the form is
// made, so the test sets those first and makes a second form to see the other wording.
TEST_F(WizardTest, TheFormIsMadeWithItsTextsAndEveryControlInPlace) {
  // Eighty characters are more than Label10 takes, so the name is cut there, while the longer
  // sentences must still carry it whole.
  script.header.productName = std::string(80, 'K');
  // With no program folder in use the finished text ends after its first sentence; the second form
  // below gets the sentence about the icons.
  state.folderInUse = false;
  TWizardForm& w = Make();
  EXPECT_EQ(w.ClientWidth(), 480);
  EXPECT_EQ(w.ClientHeight(), 309);
  // 80 characters go in and 70 come out; only this label shortens the name.
  EXPECT_EQ(w.Label10.caption, std::string(70, 'K'));
  EXPECT_FALSE(w.Label10.enabled);
  EXPECT_EQ(w.FinishedLabel.caption,
            "Setup has finished installing " + std::string(80, 'K') + " on your computer.");
  EXPECT_EQ(w.SelectFolderLabel.caption,
            "Setup will install " + std::string(80, 'K') + " in the following folder.");
  EXPECT_TRUE(w.NextButton.font.bold && w.NextButton.isDefault && w.CancelButton.isCancel);
  EXPECT_EQ(w.Label4.font, (rt::Font{"Arial", 12, true}));
  EXPECT_EQ(w.DirEdit.font, (rt::Font{"Arial", 8}));
  // These controls depend on the script or on how the installation ends, so they start hidden and
  // are made visible later, NoIconsCheck by the first showing.
  for (const rt::Control* hidden : std::vector<const rt::Control*>{&w.ShowReadmeCheck, &w.YesRadio,
                                                                   &w.NoRadio, &w.InstCheck, &w.NoIconsCheck})
    EXPECT_FALSE(hidden->visible) << hidden->Name();
  // The hidden choices already have their values here, so code that only makes one visible offers
  // it checked, with Yes as the chosen radio button.
  EXPECT_TRUE(w.InstCheck.Value() == rt::kChecked && w.ShowReadmeCheck.Value() == rt::kChecked &&
              w.YesRadio.Value());
  test::ExpectControlsInsideParents(w);

  // On a system of the older shell the folder is a directory, and the
  // finished text names the icons when a program folder is in use.
  machine->SetVersion(rt::WindowsVersion::nt351);
  state.folderInUse = true;
  script.header.productName = "Kavlor";
  // Changing the script or the version does nothing to a form already made, so the new wording
  // needs a new one.
  TWizardForm& old = Make();
  EXPECT_EQ(old.SelectFolderLabel.caption, "Setup will install Kavlor in the following directory.");
  EXPECT_EQ(
      old.FinishedLabel.caption,
      "Setup has finished installing Kavlor on your computer. You may now launch the program by clicking "
      "the program icons created.");
  EXPECT_EQ(old.DiskSpaceLabel.caption, "The program requires at least 2048 KB of disk space.");
}

// Defaults go into the boxes at the first showing only. A later showing must not repeat this, or
// it would overwrite the folder the user chose and list the program folders twice.
TEST_F(WizardTest, TheFirstShowingFillsTheBoxesOnce) {
  // The folders must exist before Show, which reads them into the list. The second is in lower
  // case so that the default name "Kavlor" can match it only if case is ignored.
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Games"));
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "kavlor"));
  TWizardForm& w = Show();
  EXPECT_EQ(w.DirEdit.Text(), "C:\\Program Files\\Kavlor");
  EXPECT_EQ(w.GroupEdit.Text(), "Kavlor");
  EXPECT_EQ(w.GroupList.Items(), (std::vector<std::string>{"Games", "kavlor"}));
  EXPECT_EQ(w.GroupList.Text(), "kavlor");  // the default name found in other case
  EXPECT_TRUE(w.NoIconsCheck.visible);
  EXPECT_EQ(w.caption, "Welcome");

  // Shown again for the last pages, it keeps what the user chose.
  w.DirEdit.SetText("D:\\Games");
  // Hiding comes first so that the Show below is a real second showing. Filling the boxes again
  // would turn "D:\Games" back into the default folder.
  w.Hide();
  w.pageNumber = TWizardPage::Finished;
  w.ShowPage();
  w.Show();
  EXPECT_EQ(w.DirEdit.Text(), "D:\\Games");
  // Still the two folders made above; a second filling would have added to them.
  EXPECT_EQ(w.GroupList.Count(), 2);
  EXPECT_EQ(w.pageNumber, TWizardPage::Finished);
}

TEST_F(WizardTest, ProgramManagerGroupsFillTheListOnTheOldestSystem) {
  // The version decides where the list comes from: here the groups of the Program Manager, not
  // folders on the disk. It must be set, and the groups made, before Show fills the list.
  machine->SetVersion(rt::WindowsVersion::nt351);
  rt::ProgramManager progman(*machine);
  ASSERT_TRUE(progman.Execute("[CreateGroup(Accessories)][CreateGroup(Games)]"));
  EXPECT_EQ(Show().GroupList.Items(), (std::vector<std::string>{"Accessories", "Games"}));
}

// Next must visit just the pages that have something to show, and Back must take the same way in
// reverse. The four rows cover each combination of the two optional texts.
TEST_F(WizardTest, NextAndBackSkipThePagesWithoutTexts) {
  struct Case {
    bool license, infoBefore;
    std::vector<TWizardPage> forward;
  };
  using enum TWizardPage;
  for (const Case& c :
       std::vector<Case>{{false, false, {Welcome, Folder, Group, Ready}},
                         {true, false, {Welcome, License, Folder, Group, Ready}},
                         {false, true, {Welcome, InfoBefore, Folder, Group, Ready}},
                         {true, true, {Welcome, License, InfoBefore, Folder, Group, Ready}}}) {
    // The script outlives each round, so both texts are cleared before the row's own are set;
    // otherwise a license from one row would still be there in the next.
    script.licenseText.reset();
    script.infoBeforeText.reset();
    if (c.license) script.licenseText = "Terms.";
    if (c.infoBefore) script.infoBeforeText = "Before.";
    TWizardForm& w = Show();
    // The page shown at the start is recorded too, so the list begins with Welcome and can be
    // compared with the whole row.
    std::vector<TWizardPage> pages{w.pageNumber};
    // The walk stops on Ready without pressing Next there, as that would hide the wizard and post
    // a step. It relies on the default folder and group names passing their checks; a page that
    // kept the user would keep the loop going.
    while (w.pageNumber != Ready) {
      w.NextButtonClick();
      pages.push_back(w.pageNumber);
    }
    EXPECT_EQ(pages, c.forward);
    std::vector<TWizardPage> back{w.pageNumber};
    while (w.pageNumber != Welcome) {
      w.BackButtonClick();
      back.push_back(w.pageNumber);
    }
    EXPECT_EQ(back, std::vector<TWizardPage>(c.forward.rbegin(), c.forward.rend()));
    w.BackButtonClick();  // nothing before the welcome page
    EXPECT_EQ(w.pageNumber, TWizardPage::Welcome);
  }
  // Turning pages posts no step and, with the defaults, raises no message box.
  EXPECT_EQ(stepMessages, 0);
  EXPECT_TRUE(h.messages.Shown().empty());
}

// Pages are set directly and drawn with ShowPage, not reached by Next, so no folder or name check
// comes between and the pages after the copying can be tested without an installation.
TEST_F(WizardTest, EachPageHasItsCaptionButtonsAndFocus) {
  WithTexts();
  struct Case {
    TWizardPage page;
    const char* caption;
    const char* next;
    const char* cancel;
    bool back, cancelEnabled;
    const char* focus;
    // The page index expected in Notebook1 and in Notebook2. The pages with a memo turn Notebook1
    // to 1, 2 or 3; the others leave it at 0 and differ in Notebook2.
    int book1, book2;
  };
  using enum TWizardPage;
  // All rows run on one form, in this order. On the memo pages Notebook2 has the index of the row
  // before, such as 4 for InfoAfter after Ready, so moving a row can change what is expected.
  const std::vector<Case> cases = {
      {Welcome, "Welcome", "&Next >", "Cancel", false, true, "NextButton", 0, 0},
      {License, "Software License Agreement", "&Yes", "&No", true, true, "LicenseMemo", 1, 0},
      {InfoBefore, "Information", "&Next >", "Cancel", true, true, "InfoBeforeMemo", 2, 0},
      {Folder, "Choose Destination Location", "&Next >", "Cancel", true, true, "DirEdit", 0, 1},
      {Group, "Select Program Folder", "&Next >", "Cancel", true, true, "GroupEdit", 0, 2},
      {Ready, "Start Copying Files", "&Next >", "Cancel", true, true, "NextButton", 0, 4},
      {InfoAfter, "Information", "&Next >", "Cancel", false, false, "InfoAfterMemo", 3, 4},
      {Finished, "Setup Complete", "&Finish", "Cancel", true, false, "NextButton", 0, 3},
  };
  TWizardForm& w = Show();
  for (const Case& c : cases) {
    w.pageNumber = c.page;
    w.ShowPage();
    SCOPED_TRACE(static_cast<int>(c.page));
    EXPECT_EQ(w.caption, c.caption);
    EXPECT_EQ(w.NextButton.caption, c.next);
    EXPECT_EQ(w.CancelButton.caption, c.cancel);
    EXPECT_EQ(w.BackButton.caption, "< &Back");
    EXPECT_EQ(w.BackButton.enabled, c.back);
    EXPECT_EQ(w.CancelButton.enabled, c.cancelEnabled);
    // With no focus the name compared is empty, so the row fails with a readable message and no
    // null pointer is followed.
    EXPECT_EQ(w.Focused() ? w.Focused()->Name() : "", c.focus);
    EXPECT_EQ(w.Notebook1.PageIndex(), c.book1);
    EXPECT_EQ(w.Notebook2.PageIndex(), c.book2);
  }

  // The program-folder page gives the focus to a checked "no icons" box; the
  // last page to the first choice the user sees.
  w.NoIconsCheck.SetValue(rt::kChecked);
  w.pageNumber = TWizardPage::Group;
  w.ShowPage();
  EXPECT_EQ(w.Focused(), &w.NoIconsCheck);
  w.pageNumber = TWizardPage::Finished;
  // Neither radio button has been touched yet, so Yes still has the value it was made with and
  // takes the focus.
  w.NoRadio.visible = w.YesRadio.visible = true;
  w.ShowPage();
  EXPECT_EQ(w.Focused(), &w.YesRadio);
  // Choosing No moves the focus with it: the focus goes to the radio button that is set, not to
  // the first one visible.
  w.NoRadio.SetValue(true);
  w.ShowPage();
  EXPECT_EQ(w.Focused(), &w.NoRadio);
  // The radio buttons are still visible here, which shows that the readme box comes before them.
  w.ShowReadmeCheck.visible = true;
  w.ShowPage();
  EXPECT_EQ(w.Focused(), &w.ShowReadmeCheck);
}

TEST_F(WizardTest, BackFromTheLastPageOnlyWithAnInformationText) {
  for (const bool infoAfter : {false, true}) {
    script.infoAfterText.reset();
    if (infoAfter) script.infoAfterText = "After.";
    TWizardForm& w = Show();
    // Without the text the last page is opened directly. With it the test starts one page earlier
    // and arrives by Next, so the way there and the way back are both seen.
    w.pageNumber = infoAfter ? TWizardPage::InfoAfter : TWizardPage::Finished;
    w.ShowPage();
    if (infoAfter) {
      w.NextButtonClick();
      EXPECT_EQ(w.pageNumber, TWizardPage::Finished);
    }
    EXPECT_EQ(w.BackButton.enabled, infoAfter);
    if (infoAfter) {
      w.BackButtonClick();
      EXPECT_EQ(w.pageNumber, TWizardPage::InfoAfter);
    }
  }
}

// Each row types a folder, presses Next and checks the page, the box's text and the message. A
// refused path stays as typed, while one that gets as far as the question about creating it is
// first put into its final form, even when the answer is No.
TEST_F(WizardTest, TheFolderCheckKeepsTheUserOnThePageWithItsMessage) {
  const std::string full = "You must enter a full path with drive letter; for example:\r\nC:\\APP";
  const std::string characters =
      "The directory name cannot include any of the following characters after the colon:\r\n\r\n/ : * ? \" "
      "< > "
      "| ,";
  const std::string unc =
      "Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need to "
      "map "
      "a network drive.";
  const std::string drive = "The drive you selected does not exist. Please select another.";
  const std::string invalid = "The filename, directory name, or volume label syntax is incorrect.";
  const std::string missing =
      "The Installation Folder 'C:\\New Games' does not exist. \r\n\r\nDo you wish Setup "
      "to create it for you?";
  struct Case {
    std::string typed;
    // Queued in this order before Next is pressed; an empty list goes with a row that must raise
    // no box.
    std::vector<MsgResult> answers;
    std::string message;  // the first box's text; empty: none
    bool passes;
    std::string shown;  // the folder box after the check
  };
  // A doubled backslash counts as a UNC name anywhere in the path, not just at its start.
  // "C:\Games\.." is resolved first and ends at the root, so it gets the same message as "C:\".
  // Rows after a Yes are asked about "C:\New Games" again, so passing this page does not yet
  // create the folder.
  const std::vector<Case> cases = {
      {"C:\\", {MsgResult::Ok}, full, false, "C:\\"},
      {"C:", {MsgResult::Ok}, full, false, "C:"},
      {"  C:\\Program Files\\Kavlor\\  ", {}, "", true, "C:\\Program Files\\Kavlor"},
      {"C:\\Games:2", {MsgResult::Ok}, characters, false, "C:\\Games:2"},
      {"C:\\a,b", {MsgResult::Ok}, characters, false, "C:\\a,b"},
      {"C;\\Games", {MsgResult::Ok}, full, false, "C;\\Games"},
      {"\\\\server\\share", {MsgResult::Ok}, unc, false, "\\\\server\\share"},
      {"C:\\Games\\\\Kavlor", {MsgResult::Ok}, unc, false, "C:\\Games\\\\Kavlor"},
      {"1:\\Games", {MsgResult::Ok}, drive, false, "1:\\Games"},
      {"q:\\Games", {MsgResult::Ok}, drive, false, "q:\\Games"},
      // Names the machine cannot hold, and a path that comes back to the root.
      {"C:\\Games\\CON", {MsgResult::Ok}, invalid, false, "C:\\Games\\CON"},
      {"C:\\Games\\..", {MsgResult::Ok}, full, false, "C:\\Games\\.."},
      {"C:\\New Games\\", {MsgResult::No}, missing, false, "C:\\New Games"},
      {"C:\\New Games", {MsgResult::Yes}, missing, true, "C:\\New Games"},
      // The box then holds the folder the files go into, as the system makes it.
      {"C:\\New Games.", {MsgResult::No}, missing, false, "C:\\New Games"},
      {"c:\\Games\\..\\New Games", {MsgResult::Yes}, missing, true, "C:\\New Games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TWizardForm& w = Show();
    NextTo(TWizardPage::Folder);
    // Clearing after the walk to the page leaves only this row's boxes, so the first one shown can
    // be compared with the row.
    h.messages.Clear();
    // The answers must be waiting before the click, because the box is raised and answered inside
    // it.
    for (MsgResult answer : c.answers) h.messages.Answer(answer);
    w.DirEdit.SetText(c.typed);
    w.NextButtonClick();
    EXPECT_EQ(w.pageNumber, c.passes ? TWizardPage::Group : TWizardPage::Folder);
    EXPECT_EQ(w.DirEdit.Text(), c.shown);
    EXPECT_EQ(h.messages.Unanswered(), 0u);
    if (c.message.empty()) {
      EXPECT_TRUE(h.messages.Shown().empty());
      continue;
    }
    ASSERT_EQ(h.messages.Shown().size(), 1u);
    const rt::MessageBoxRequest& box = h.messages.Shown()[0];
    EXPECT_EQ(box.text, c.message);
    // Creating a folder is the one question in the table; each other message only reports an
    // error.
    if (c.message == missing) {
      EXPECT_EQ(box.title, "Folder Does Not Exist");
      EXPECT_EQ(box.buttons, rt::MsgButtons::YesNo);
      EXPECT_EQ(box.icon, rt::MsgIcon::Question);
    } else {
      EXPECT_EQ(box.title, "Error");
      EXPECT_EQ(box.icon, rt::MsgIcon::Exclamation);
    }
  }
}

// The free bytes are counted in 64 bits; a need above them asks, and only Yes goes on.
TEST_F(WizardTest, NotEnoughSpaceAsksWhetherToGoOn) {
  std::uint64_t available = 0;
  ASSERT_TRUE(machine->GetDiskFreeSpaceEx("C:\\", &available, nullptr, nullptr));
  // One TiB (2 to the power 40 bytes) more than is free, so the need stays above the free space
  // even if that grows a little meanwhile. The 64-bit literal matters, as shifting a 32-bit 1 by
  // 40 is undefined.
  script.totalSize = static_cast<std::int64_t>(available) + (std::int64_t{1} << 40);
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    TWizardForm& w = Show();
    NextTo(TWizardPage::Folder);
    h.messages.Clear();
    h.messages.Answer(answer);
    w.NextButtonClick();
    EXPECT_EQ(w.pageNumber, answer == MsgResult::Yes ? TWizardPage::Group : TWizardPage::Folder);
    ASSERT_EQ(h.messages.Shown().size(), 1u);
    const rt::MessageBoxRequest& box = h.messages.Shown()[0];
    EXPECT_EQ(box.title, "Not Enough Disk Space");
    // The second button is No, so pressing Return without reading does not go on.
    EXPECT_EQ(box.defaultButton, 2);
    const std::string start = "Setup requires at least " + std::to_string(script.totalSize / 1024) +
                              " KB of free space to install, but the selected drive only has ";
    // Only the text around the number is compared exactly, because the free space can change
    // between the test's query and the wizard's.
    EXPECT_EQ(box.text.substr(0, start.size()), start);
    EXPECT_TRUE(box.text.ends_with(" KB available.\r\n\r\nDo you want to continue anyway?")) << box.text;
    // The free space shown is the drive's own, not a product cut to 32 bits.
    const std::uint64_t shown = std::stoull(box.text.substr(start.size()));
    // Both values are in KB, so the tolerance of 1024 * 1024 KB is 1 GiB, room for other programs
    // writing to the disk meanwhile.
    EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(available / 1024), 1024.0 * 1024);
  }
}

// The name is checked on Next only while icons are wanted. The rows cover refused names and one
// that passes; the rest switches the check off and on with the "no icons" box, then takes that box
// away through the script's options.
TEST_F(WizardTest, TheProgramFolderNameIsCheckedUnlessNoIconsAreWanted) {
  const std::string characters =
      "The group name cannot include any of the following characters:\r\n\r\n\\ / : * ? \" < > | ,";
  const std::string invalid = "The filename, directory name, or volume label syntax is incorrect.";
  struct Case {
    std::string typed, message, shown;
  };
  // Blanks at both ends go before the check, so "   " counts as empty and leaves the box empty,
  // and "  My Games " passes as "My Games".
  const std::vector<Case> cases = {
      {"", "You must enter a group name.", ""},
      {"   ", "You must enter a group name.", ""},
      {"Games\\Kavlor", characters, "Games\\Kavlor"},
      {"Kavlor, the war", characters, "Kavlor, the war"},
      {"Kav?lor", characters, "Kav?lor"},
      // Names that would leave the Programs folder or are no folder's name.
      {"..", invalid, ".."},
      {"CON", invalid, "CON"},
      {"Kavlor.", invalid, "Kavlor."},
      {"  My Games ", "", "My Games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TWizardForm& w = Show();
    NextTo(TWizardPage::Group);
    h.messages.Clear();
    if (!c.message.empty()) h.messages.Answer(MsgResult::Ok);
    w.GroupEdit.Type(c.typed);
    w.NextButtonClick();
    EXPECT_EQ(w.GroupEdit.Text(), c.shown);
    EXPECT_EQ(w.pageNumber, c.message.empty() ? TWizardPage::Ready : TWizardPage::Group);
    if (!c.message.empty()) {
      ASSERT_EQ(h.messages.Shown().size(), 1u);
      EXPECT_EQ(h.messages.Shown()[0].text, c.message);
      EXPECT_EQ(h.messages.Shown()[0].title, "Error");
    }
  }

  // No icons: the box and the list are greyed out and the name goes unchecked.
  TWizardForm& w = Show();
  NextTo(TWizardPage::Group);
  ASSERT_TRUE(w.NoIconsCheck.Shown());
  // An empty name would be refused, as the first row shows, so reaching Ready below proves that
  // the check was skipped and not merely passed.
  w.GroupEdit.Type("");
  w.NoIconsCheck.Press();
  EXPECT_FALSE(w.GroupEdit.enabled || w.GroupList.enabled);
  EXPECT_EQ(w.GroupEdit.backColor, rt::kColorButtonFace);
  EXPECT_EQ(w.GroupList.backColor, rt::kColorButtonFace);
  h.messages.Clear();
  w.NextButtonClick();
  EXPECT_EQ(w.pageNumber, TWizardPage::Ready);
  w.BackButtonClick();
  // The second press clears the box again and must undo all of the greying, the colour included.
  w.NoIconsCheck.Press();
  EXPECT_TRUE(w.GroupEdit.enabled && w.GroupList.enabled);
  EXPECT_EQ(w.GroupEdit.backColor, rt::kColorWindow);

  // Without the option the box never shows, and the name is always checked.
  script.header.options = optUninstallable;
  // The options now hold optUninstallable alone, and a new form is shown so that they take effect.
  TWizardForm& strict = Show();
  NextTo(TWizardPage::Group);
  EXPECT_FALSE(strict.NoIconsCheck.Shown());
  strict.GroupEdit.Type("");
  h.messages.Answer(MsgResult::Ok);
  strict.NextButtonClick();
  EXPECT_EQ(strict.pageNumber, TWizardPage::Group);
}

// The box and the list each update the other, so a change made by one must not come back as a new
// change. Otherwise a match in the list would replace what the user is typing.
TEST_F(WizardTest, TheBoxAndTheListFollowEachOtherWithoutFeedingBack) {
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Games"));
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Accessories"));
  TWizardForm& w = Show();
  NextTo(TWizardPage::Group);
  EXPECT_EQ(w.GroupList.ItemIndex(), -1);  // "Kavlor" is not there yet
  // The match ignores case: the list selects its entry "Games" while the box keeps the user's
  // spelling.
  w.GroupEdit.Type("gAMES");
  EXPECT_EQ(w.GroupList.Text(), "Games");
  EXPECT_EQ(w.GroupEdit.Text(), "gAMES");  // the list's choice does not write back
  // The start of an entry is not a match; the choice goes as soon as the whole name differs.
  w.GroupEdit.Type("Game");
  EXPECT_EQ(w.GroupList.ItemIndex(), -1);
  w.GroupList.Pick(w.GroupList.FindItem("Accessories"));
  EXPECT_EQ(w.GroupEdit.Text(), "Accessories");
  EXPECT_EQ(w.GroupList.Text(), "Accessories");

  // Greying the list out also clears its choice.
  w.NoIconsCheck.Press();
  EXPECT_EQ(w.GroupList.ItemIndex(), -1);
  // Clearing the list's choice does not empty the box, so the name is still there if the user
  // wants icons after all.
  EXPECT_EQ(w.GroupEdit.Text(), "Accessories");
}

// The update starts only if its box is both visible and checked. InstCheck is made checked but
// hidden, so looking at its value alone would start an update nobody was offered.
TEST_F(WizardTest, FinishStartsTheUpdateOnlyWhenItIsOfferedAndChecked) {
  struct Case {
    bool visible;
    int value;
    bool starts;
  };
  for (const Case& c : std::vector<Case>{
           {false, rt::kChecked, false}, {true, rt::kUnchecked, false}, {true, rt::kChecked, true}}) {
    // Both records belong to the fixture and would otherwise carry over from the row before.
    started.clear();
    stepMessages = 0;
    TWizardForm& w = Show();
    w.DirEdit.SetText("C:\\My Games\\Kavlor");  // a blank: the program is quoted
    w.InstCheck.visible = c.visible;
    w.InstCheck.SetValue(c.value);
    w.pageNumber = TWizardPage::Finished;
    w.ShowPage();
    EXPECT_EQ(w.InstCheck.Shown(), c.visible);
    w.NextButtonClick();
    // The program's path is built from the text of the folder box, here "C:\My Games\Kavlor", and
    // the quotes enclose the path but not the switches.
    EXPECT_EQ(started, c.starts ? std::vector<std::string>{"\"C:\\My Games\\Kavlor\\40Comupd.Exe\" /r:n /q:a"}
                                : std::vector<std::string>{});
    // Finish posts its step whether or not an update was started.
    EXPECT_EQ(stepMessages, 1);
    EXPECT_FALSE(w.visible);
    // The wizard is hidden, not closed, so the form remains usable for whoever handles the step.
    EXPECT_FALSE(w.Closed());
  }
  EXPECT_TRUE(h.messages.Shown().empty());
}

TEST_F(WizardTest, LeavingTheReadyPageHidesTheWizardAndPostsTheStep) {
  bool asked = false;
  TWizardForm& w = Show();
  // The assignment both records the call and returns true, so a question would be noticed even
  // though it is answered with consent.
  w.onRequestClose = [&] { return asked = true; };
  NextTo(TWizardPage::Ready);
  w.NextButtonClick();
  EXPECT_EQ(stepMessages, 1);
  EXPECT_FALSE(asked);  // an internal close asks nobody
  EXPECT_FALSE(w.visible);
  // Next hides the wizard but does not turn the page. Whoever shows it again sets the page first,
  // as the lines below do.
  EXPECT_EQ(w.pageNumber, TWizardPage::Ready);
  w.pageNumber = TWizardPage::Finished;
  w.ShowPage();
  w.Show();
  EXPECT_TRUE(w.visible);
}

TEST_F(WizardTest, CancelAndTheCloseBoxLeaveOnlyWhenTheBackgroundWindowAgrees) {
  TWizardForm& w = Show();
  bool agree = false;
  int asked = 0;
  // Counts each question and returns the current value of agree, which is captured by reference so
  // the test can change it between presses.
  w.onRequestClose = [&] {
    ++asked;
    return agree;
  };
  w.CancelButton.Press();
  EXPECT_TRUE(w.visible);
  EXPECT_FALSE(w.Close());  // the close box
  EXPECT_TRUE(w.visible);
  agree = true;
  w.CancelButton.Press();
  EXPECT_FALSE(w.visible);
  // Three questions: Cancel refused, the close box refused, Cancel agreed to.
  EXPECT_EQ(asked, 3);
  // Leaving this way posts no step, unlike Next on the Ready page, so it cannot be taken for a
  // wish to go on.
  EXPECT_EQ(stepMessages, 0);

  // Without a background window the wizard asks itself.
  TWizardForm& alone = Show();
  // This form has no onRequestClose, so the question comes as a message box and needs its answer
  // queued before the press.
  h.messages.Answer(MsgResult::No);
  alone.CancelButton.Press();
  EXPECT_TRUE(alone.visible);
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  EXPECT_EQ(h.messages.Shown()[0].title, "Exit Setup");
  // Each press asks afresh, so the second one needs an answer of its own.
  h.messages.Answer(MsgResult::Yes);
  alone.CancelButton.Press();
  EXPECT_FALSE(alone.visible);
}

TEST_F(WizardTest, BrowsePutsTheChosenFolderIntoTheBox) {
  TWizardForm& w = Show();
  NextTo(TWizardPage::Folder);
  std::vector<std::string> calls;
  std::optional<std::string> answer = "D:\\Games\\Kavlor";
  // Stands in for the folder dialog: it records what the wizard passes and returns the answer,
  // where an empty optional means the user cancelled.
  w.onChooseFolder = [&](const std::string& folder, const std::string& createName,
                         const std::string& message) {
    calls = {folder, createName, message};
    return answer;
  };
  w.Button1.Press();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"C:\\Program Files\\Kavlor", "Kavlor",
                                      "Please choose the Installation Folder and click OK to continue."}));
  EXPECT_EQ(w.DirEdit.Text(), "D:\\Games\\Kavlor");
  // The callback reads answer by reference, so the next press gets the cancelled result, and the
  // folder chosen before must stay in the box.
  answer.reset();  // cancelled
  w.Button1.Press();
  EXPECT_EQ(w.DirEdit.Text(), "D:\\Games\\Kavlor");
  w.DirEdit.Type(std::string(80, 'D'));  // the box takes 63 characters
  EXPECT_EQ(w.DirEdit.Text(), std::string(63, 'D'));
}

TEST_F(WizardTest, TheMemosShowTheScriptsTexts) {
  // The texts must be in the script before the form is shown, as the memos take them from there.
  WithTexts();
  TWizardForm& w = Show();
  EXPECT_EQ(w.LicenseMemo.Text(),
            "Kavlor is free to play and to give away.\r\n\r\nIt comes without any promise.");
  EXPECT_EQ(w.LicenseMemo.backColor, rt::kColorButtonFace);
  EXPECT_TRUE(w.LicenseMemo.readOnly && w.InfoBeforeMemo.readOnly && w.InfoAfterMemo.readOnly);
  EXPECT_EQ(w.InfoBeforeMemo.Text(), "Close Kavlor before you install it again.");
  EXPECT_EQ(w.InfoAfterMemo.Text(), "Kavlor is installed. Start it from the menu.");
}

}  // namespace
}  // namespace setup
