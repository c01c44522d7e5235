// Setup's windows in every language: each caption fits its control on the
// way from the welcome page to the last one, and the German pages are kept
// as pictures to look at.
#include <gtest/gtest.h>

#include "runtime/forms/render.h"
#include "runtime/qt/catalogue.h"
#include "runtime/raster/png.h"
#include "setup/ui/setup_program.h"
#include "tests/kit/caption_fit.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Walks the wizard under a translation catalogue, once per language to measure the captions and
// once in German to look up their entries. Each walk builds its own program on the shared medium,
// checks the forms before each of three presses of Next, then cancels on the ready page. Nothing
// is installed, so the machine can serve the next language unchanged.
class TranslatedSetup : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("media/game.dat", std::string(5000, 'g'));
    temp.Write("medium.txt",
               "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = "
               "Kavlor\nDefaultProgramFolder = Kavlor\nMinNtVersion = 3.51\nMinWindowsVersion = "
               "4.0\nUninstallable = yes\n"
               "[Files]\nSource: media/game.dat; Dest: {app}\\game.dat; Time: 2026-12-01 12:00:00\n"
               "[Icons]\nName: Kavlor; Target: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }

  kit::Headless<> h;
  rt::ScriptedShell shell;
};

TEST_F(TranslatedSetup, EveryCaptionFitsOnEveryPageInEveryLanguage) {
  for (const std::string& language : kit::SplitLanguages(KAVLOR_LANGUAGES)) {
    rt::QtCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load("kavlor-setup", {language}, KAVLOR_CATALOGUE_DIR)) << language;
    // Takes a pointer, so the catalogue is declared first and outlives it. The program comes after
    // both and is gone before the translation ends.
    const rt::ScopedCatalogue use(&catalogue);
    TSetupProgram program(h.env, *machine, shell,
                          TSetupProgramOptions{{}, Win(temp / "cd"), 800, 600, "1.0.2"});
    ASSERT_TRUE(program.Start());
    program.Run();
    TSetupWindows& windows = program.Windows();
    // Counts the translated captions, since a catalogue that translates next to nothing would pass
    // the fit check with its English texts.
    int translated = 0;
    for (int page = 0; page < 3; ++page) {
      // Covers all windows, not just the wizard, and does so again on each page. A caption that
      // stays can therefore count up to three times towards the total.
      for (rt::Form* form : windows.Forms()) translated += kit::ExpectCaptionsFit(*form, language);
      if (language == "de")
        rt::SavePng(rt::RenderForm(windows.wizard),
                    KAVLOR_TEST_OUTPUT_DIR "/setup_wizard_de_" + std::to_string(page) + ".png");
      // The number counts presses and is not a TWizardPage. With no license or information text,
      // the folder page comes second.
      if (page == 1) h.messages.Answer(rt::MsgResult::Yes);  // create the folder
      windows.wizard.NextButton.Press();
      windows.main.ProcessPostedMessages();
    }
    EXPECT_GT(translated, 20) << language;
    EXPECT_EQ(windows.wizard.NextButton.caption, "&Next >");  // the model keeps the English key
    EXPECT_NE(rt::ShownCaption(windows.wizard.NextButton), "&Next >") << language;
    // Answers the exit question that Cancel raises.
    h.messages.Answer(rt::MsgResult::Yes);
    windows.wizard.CancelButton.Press();
    windows.main.ProcessPostedMessages();
    h.messages.Clear();
  }
}

// Every text of Setup's windows has an entry, page after page: one missing
// from every language at once shows nowhere else.
TEST_F(TranslatedSetup, EveryCaptionOnEveryPageHasAnEntry) {
  rt::QtCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load("kavlor-setup", {"de"}, KAVLOR_CATALOGUE_DIR));
  const kit::MarkingCatalogue marking(catalogue);
  // The windows draw their texts through the marking wrapper, while the check below also gets the
  // plain catalogue to look entries up in.
  const rt::ScopedCatalogue use(&marking);
  TSetupProgram program(h.env, *machine, shell,
                        TSetupProgramOptions{{}, Win(temp / "cd"), 800, 600, "1.0.2"});
  ASSERT_TRUE(program.Start());
  program.Run();
  TSetupWindows& windows = program.Windows();
  for (int page = 0; page < 3; ++page) {
    for (rt::Form* form : windows.Forms()) kit::ExpectEveryCaptionHasAnEntry(*form, catalogue);
    if (page == 1) h.messages.Answer(rt::MsgResult::Yes);
    windows.wizard.NextButton.Press();
    windows.main.ProcessPostedMessages();
  }
  h.messages.Answer(rt::MsgResult::Yes);
  windows.wizard.CancelButton.Press();
  windows.main.ProcessPostedMessages();
}

}  // namespace
}  // namespace setup
