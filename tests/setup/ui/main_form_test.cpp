// Setup's background window and its steps, on a machine of its own with a
// small medium: the gradient, the road from the wizard through the
// installation to the last page, closing, restarting and the readme.
#include "setup/ui/main_form.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "setup/script/records.h"
#include "setup/ui/setup_program.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/ui/form_checks.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Drives Setup's background window and wizard without a display, against a medium written into the
// temp folder. A test calls MakeMedium, then Start, which builds the program on that medium, then
// Run, which brings up the wizard; Next presses its button and lets the posted step messages run.
// Message boxes are answered from a queue, so an answer has to be queued before the press or close
// that raises the box. Finish gives the exit code: 0 once the installation is done, 1 when it was
// abandoned or failed.
const char* const kExitQuestion =
    "Setup is not complete. If you quit now, the program will not be installed.\r\n\r\nYou may run the "
    "Setup program again at a another time to complete the installation.\r\n\r\nExit Setup?";

class MainFormTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("media/game.dat", std::string(5000, 'g'));
    temp.Write("media/readme.txt", "Read me.\n");
  }

  // A medium without license or information texts, in temp/cd.
  void MakeMedium(const std::string& extraSetup = "", const std::string& extraFiles = "") {
    // The extra texts are pasted into sections that are still open: extraSetup before [Files],
    // extraFiles before [Icons]. Both must therefore be whole lines ending in a newline, or they
    // run into the next section's heading.
    temp.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = "
        "Kavlor\nDefaultProgramFolder = Kavlor\n"
        "BackgroundSubtitle = A game of world conquest\nMinNtVersion = 3.51\nMinWindowsVersion = 4.0\n"
        "Uninstallable = yes\n" +
            extraSetup +
            "[Files]\nSource: media/game.dat; Dest: {app}\\game.dat; Time: 2026-12-01 12:00:00\n"
            "Source: media/readme.txt; Dest: {app}\\README.TXT; Flags: readme; Time: 2026-12-01 12:00:00\n" +
            extraFiles + "[Icons]\nName: Kavlor; Target: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }

  // Needs MakeMedium first. It returns a reference, so a failed start can only be reported with
  // EXPECT; ASSERT would need a void function.
  TSetupProgram& Start() {
    program.emplace(h.env, *machine, shell, TSetupProgramOptions{{}, Win(temp / "cd"), 800, 600, "1.0.2"});
    EXPECT_TRUE(program->Start());
    return *program;
  }
  // Main and Wizard dereference the optional program, so neither may be used before Start or after
  // program.reset().
  TMainForm& Main() { return program->Windows().main; }
  TWizardForm& Wizard() { return program->Windows().wizard; }
  // The user pressing Next (or Finish) on the wizard, the message loop coming round after.
  void Next() {
    Wizard().NextButton.Press();
    Main().ProcessPostedMessages();
  }
  // From the welcome page through the folder pages to the ready page, then the installation.
  void InstallToLastPage() {
    // A failed ASSERT in here leaves only this helper, and the calling test carries on. The
    // license and information pages are missing from the list because the medium has no texts for
    // them.
    Start().Run();
    ASSERT_EQ(Main().installStep, TInstallStep::Wizard);
    for (TWizardPage page : {TWizardPage::Welcome, TWizardPage::Folder, TWizardPage::Group}) {
      ASSERT_EQ(Wizard().pageNumber, page);
      if (page == TWizardPage::Folder)
        h.messages.Answer(rt::MsgResult::Yes);  // the folder does not exist yet: create it
      Next();
    }
    ASSERT_EQ(Wizard().pageNumber, TWizardPage::Ready);
    Next();
  }

  // Members are destroyed in reverse order, so the program goes before the shell and the headless
  // environment it was given; the machine, held by the base class, outlives all three.
  kit::Headless<> h;
  rt::ScriptedShell shell;
  std::optional<TSetupProgram> program;
};

TEST(BackgroundTest, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    // 768*32/63 is 390.1 and gives 390, while 10/4 is 2.5 and gives 3, and -2.5 gives -3. A zero
    // divisor gives -1 instead of a crash, as the Win32 function does.
    int a, b, c, result;
  } cases[] = {{768, 1, 63, 12}, {768, 32, 63, 390}, {10, 1, 4, 3},
               {-10, 1, 4, -3},  {7, 1, 2, 4},       {5, 3, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(BackgroundTest, SystemColoursResolveAndPlainColoursKeepTheirParts) {
  EXPECT_EQ(BackgroundRgb(0x00123456), 0x00123456u);
  // The set top bit marks a system colour. The value does not fit a signed 32-bit literal, hence
  // the unsigned constant and the cast.
  EXPECT_EQ(BackgroundRgb(static_cast<std::int32_t>(0x80000001u)), rt::Rgb(0, 128, 128));
  EXPECT_EQ(BackgroundRgb(static_cast<std::int32_t>(0x8000000Fu)), rt::Rgb(192, 192, 192));
}

TEST_F(MainFormTest, TheGradientHasSixtyFourBandsFromTheFullColourDownAndTheNameInShadow) {
  // The lowest byte is red, so 0x0000FF is pure red, not blue.
  MakeMedium("BackgroundColor = 0x0000FF\n");
  Start();
  const std::vector<rt::Color>& palette = Main().Palette();
  ASSERT_EQ(palette.size(), 64u);
  EXPECT_EQ(palette[0], rt::Rgb(255, 0, 0));
  // Band i keeps 255 - 4*i parts of 255: 215 for band 10 and 3 for band 63, so the last entry is
  // almost but not quite black.
  EXPECT_EQ(palette[63], rt::Rgb(255 * 3 / 255, 0, 0));
  EXPECT_EQ(palette[10], rt::Rgb(255 * 215 / 255, 0, 0));

  // A height of 630 divides evenly by 63, which makes each band exactly ten rows. Band 63 would
  // start at row 630, just below the bitmap, so it is checked in the palette only.
  rt::Bitmap screen(800, 630);
  Main().PaintBackground(screen);
  // Band i starts at row MulDiv(630, i, 63) = 10·i; the last row is band 62's.
  for (int band : {0, 5, 40, 62}) {
    EXPECT_EQ(screen.GetPixel(700, 10 * band), palette[band]) << band;
    EXPECT_EQ(screen.GetPixel(700, 10 * band + 9), palette[band]) << band;
  }
  // The name: white over its black shadow, three pixels down and right.
  int white = 0, shadowed = 0;
  for (int y = 9; y < 50; ++y)
    for (int x = 9; x < 200; ++x)
      if (screen.GetPixel(x, y) == rt::Rgb(255, 255, 255)) {
        ++white;
        // The pixel three down and right may be white as well as black, because a stroke of the
        // letters can be wide enough to cover its own shadow.
        if (screen.GetPixel(x + 3, y + 3) == 0 || screen.GetPixel(x + 3, y + 3) == rt::Rgb(255, 255, 255))
          ++shadowed;
      }
  // Without this the next check would also pass when no name was drawn at all, with 0 equal to 0.
  EXPECT_GT(white, 100);
  EXPECT_EQ(shadowed, white);
  rt::SavePng(screen, KAVLOR_TEST_OUTPUT_DIR "/setup_background.png");
}

TEST_F(MainFormTest, ASolidBackgroundHasNoPaletteAndOneColour) {
  MakeMedium("BackgroundColor = 0x008000\nSolidBackground = yes\n");
  Start();
  EXPECT_TRUE(Main().Palette().empty());
  rt::Bitmap screen(640, 480);
  Main().PaintBackground(screen);
  // The first and last rows have the same colour, where a gradient would have darkened towards the
  // bottom.
  EXPECT_EQ(screen.GetPixel(600, 0), rt::Rgb(0, 128, 0));
  EXPECT_EQ(screen.GetPixel(600, 479), rt::Rgb(0, 128, 0));
  rt::SavePng(screen, KAVLOR_TEST_OUTPUT_DIR "/setup_background_solid.png");
}

TEST_F(MainFormTest, TheStepsLeadFromTheWizardThroughTheInstallationToTheReadme) {
  MakeMedium();
  InstallToLastPage();
  EXPECT_EQ(Main().installStep, TInstallStep::LastPage);
  EXPECT_EQ(Wizard().pageNumber, TWizardPage::Finished);
  EXPECT_TRUE(Wizard().visible);
  EXPECT_FALSE(program->Windows().installForm.visible);
  EXPECT_EQ(program->State().appDir, "C:\\Program Files\\Kavlor");
  EXPECT_EQ(program->State().groupName, "Kavlor");
  EXPECT_TRUE(Wizard().ShowReadmeCheck.visible);
  EXPECT_FALSE(Wizard().YesRadio.visible);
  EXPECT_EQ(program->State().readmeFile, "C:\\Program Files\\Kavlor\\README.TXT");
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\game.dat")).size(), 5000u);

  // Set before the press, since the readme is opened while Finish is being handled.
  shell.associatedProgram = "viewer";
  Next();  // Finish, with the readme box checked
  EXPECT_TRUE(Main().Closed());
  ASSERT_EQ(shell.calls.size(), 2u);
  EXPECT_EQ(shell.calls[1].operation, "ShellExecute");
  EXPECT_EQ(shell.calls[1].parameter, Host("C:\\Program Files\\Kavlor\\README.TXT"));
  EXPECT_EQ(program->Finish(), 0);
  EXPECT_EQ(h.messages.Unanswered(), 0u);
}

TEST_F(MainFormTest, AReadmeWithoutAProgramToOpenItSaysSo) {
  MakeMedium();
  InstallToLastPage();
  // An empty optional stands for a readme that no program is registered to open.
  shell.associatedProgram.reset();
  h.messages.Answer(rt::MsgResult::Ok);
  Next();
  ASSERT_FALSE(h.messages.Shown().empty());
  const rt::MessageBoxRequest& box = h.messages.Shown().back();
  EXPECT_EQ(box.text, "An error occurred while trying to open the README file.");
  EXPECT_EQ(box.icon, rt::MsgIcon::Critical);
  EXPECT_TRUE(Main().Closed());
}

TEST_F(MainFormTest, ARestartOfferedOnTheLastPageRestartsTheMachineOrSaysItCouldNot) {
  for (bool restartFails : {false, true}) {
    SCOPED_TRACE(restartFails);
    // Drops the boxes of the round before, so that back() and Unanswered() speak of this round
    // alone.
    h.messages.Clear();
    MakeMedium("AlwaysRestart = yes\n");
    machine->SetRestartFails(restartFails);
    InstallToLastPage();
    EXPECT_TRUE(Wizard().YesRadio.visible);
    EXPECT_TRUE(Wizard().NoRadio.visible);
    EXPECT_FALSE(Wizard().ShowReadmeCheck.visible);
    EXPECT_EQ(
        Wizard().FinishedLabel.caption,
        "Setup has made changes to your computer and you are advised to restart your computer now. Would "
        "you like to do it now?");
    if (restartFails) h.messages.Answer(rt::MsgResult::Ok);
    Next();
    // Neither radio button was touched, so this also shows that Yes is the preset choice.
    EXPECT_TRUE(program->State().restartChosen);
    EXPECT_TRUE(shell.calls.empty());  // no readme with a restart
    program->Finish();
    if (restartFails) {
      ASSERT_FALSE(h.messages.Shown().empty());
      EXPECT_EQ(h.messages.Shown().back().text,
                "Setup was unable to restart the computer. Please do this manually.");
      EXPECT_EQ(h.messages.Shown().back().title, "");
      EXPECT_EQ(h.messages.Shown().back().icon, rt::MsgIcon::Exclamation);
    }
    EXPECT_EQ(h.messages.Unanswered(), 0u);
    // The next round on a machine of its own.
    program.reset();
    // The program was built on the old machine, which is why it is reset before that machine is
    // replaced. A fresh root also has no Kavlor folder yet, so the folder page asks again and uses
    // up the queued Yes.
    machine = std::make_unique<rt::Machine>(temp / "second-root");
    machine->refreshDesktopDatabase = false;
  }
}

TEST_F(MainFormTest, ClosingAsksBeforeTheInstallationAndNotAfterIt) {
  MakeMedium();
  Start().Run();
  // No: Setup goes on; the question is the exit question, No the default.
  h.messages.Answer(rt::MsgResult::No);
  EXPECT_FALSE(Main().Close());
  ASSERT_EQ(h.messages.Shown().size(), 1u);
  const rt::MessageBoxRequest& box = h.messages.Shown()[0];
  EXPECT_EQ(box.text, kExitQuestion);
  EXPECT_EQ(box.title, "Exit Setup");
  EXPECT_EQ(box.buttons, rt::MsgButtons::YesNo);
  // Buttons count from 1, so 2 is No.
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_TRUE(Wizard().visible);
  // The wizard's Cancel asks the background window, which asks the user.
  h.messages.Answer(rt::MsgResult::Yes);
  Wizard().CancelButton.Press();
  EXPECT_TRUE(Main().Closed());
  EXPECT_FALSE(Main().Closing() && Main().Installed());
  EXPECT_EQ(program->Finish(), 1);
}

TEST_F(MainFormTest, OnTheLastPageTheWindowClosesWithoutAQuestion) {
  MakeMedium();
  InstallToLastPage();
  // Counted only now, because the folder question has already been shown on the way here.
  const std::size_t asked = h.messages.Shown().size();
  EXPECT_TRUE(Main().Close());
  EXPECT_EQ(h.messages.Shown().size(), asked);
  EXPECT_EQ(program->Finish(), 0);
}

TEST_F(MainFormTest, AFailedInstallationEndsSetupWithoutTheExitQuestion) {
  MakeMedium();
  Start().Run();
  h.messages.Answer(rt::MsgResult::Yes);  // create the folder
  // Three presses pass the welcome, folder and group pages, the second using the queued Yes. The
  // wizard then stands on the ready page, and the press further down starts the installation.
  for (int i = 0; i < 3; ++i) Next();
  // Armed only after the pages are passed, so that the fault strikes the installation and not the
  // wizard.
  machine->InjectFault(rt::opFolder, 1, rt::ERROR_ACCESS_DENIED);
  h.messages.Answer(rt::MsgResult::Ok);  // it cannot be made
  h.messages.Answer(rt::MsgResult::Ok);  // "Setup was not complete..."
  Next();
  EXPECT_TRUE(Main().Closed());
  for (const rt::MessageBoxRequest& box : h.messages.Shown()) EXPECT_NE(box.text, kExitQuestion);
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\Program Files\\Kavlor")));
  EXPECT_EQ(program->Finish(), 1);
}

TEST_F(MainFormTest, KeysBringTheWizardUpAndMinimisingHidesItUntilRestored) {
  MakeMedium();
  Start().Run();
  std::vector<std::string> raised;
  // Replaces the real raising of a window with a record of its name.
  Main().bringToFront = [&raised](rt::Form& form) { raised.push_back(form.Name()); };
  Main().onKeyPress('a');
  EXPECT_EQ(raised, std::vector<std::string>{"WizardForm"});
  Main().SetState(rt::WindowState::Minimized);
  EXPECT_FALSE(Wizard().visible);
  Main().SetState(rt::WindowState::Maximized);
  EXPECT_TRUE(Wizard().visible);
  // What the steps hide or show while the windows are away stays so: a
  // progress window hidden at the end of the copy does not come back with
  // the restore.
  Main().SetState(rt::WindowState::Minimized);
  // Minimising has already hidden the wizard, so this call changes nothing on screen; it must
  // still cancel the wizard's return at the restore.
  Wizard().Hide();
  program->Windows().about.Show();
  Main().SetState(rt::WindowState::Maximized);
  EXPECT_FALSE(Wizard().visible);
  EXPECT_TRUE(program->Windows().about.visible);
}

TEST_F(MainFormTest, TheSystemMenuOpensTheAboutBox) {
  MakeMedium();
  Start().Run();
  ASSERT_EQ(Main().SystemMenu().size(), 2u);
  EXPECT_TRUE(Main().SystemMenu()[0]->IsSeparator());
  Main().AboutItem.Press();
  // Run has already shown the wizard, yet the list holds the about box alone.
  EXPECT_EQ(h.windows.shown, std::vector<std::string>{"AboutForm"});
  rt::SavePng(rt::RenderForm(program->Windows().about), KAVLOR_TEST_OUTPUT_DIR "/setup_about.png");
}

TEST_F(MainFormTest, EveryWindowOfSetupHasUniqueNamesAndControlsInsideTheirParents) {
  MakeMedium();
  Start();
  std::set<std::string> forms;
  // Start is enough here, as the windows exist before Run shows the first of them. Hidden controls
  // are checked too.
  for (rt::Form* form : program->Windows().Forms()) {
    EXPECT_TRUE(forms.insert(form->Name()).second) << form->Name();
    test::ExpectControlsInsideParents(*form);
  }
  // The loop alone would not notice a window dropped from Forms().
  EXPECT_EQ(forms.size(), 6u);
}

}  // namespace
}  // namespace setup
