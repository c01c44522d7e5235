// Pictures of every wizard page as the software renderer draws them, for a
// person to look at, with a few pixels checked: the left picture in place and
// only the current page drawn.
#include <gtest/gtest.h>

#include <string>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "setup/art/pictures.h"
#include "setup/install/program_folder.h"
#include "tests/setup/ui/wizard_fixture.h"

namespace setup {
namespace {

TEST_F(WizardTest, EveryPageIsPictured) {
  WithTexts();
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Accessories"));
  ASSERT_TRUE(machine->CreateDirectory(GetProgramsFolder(*machine, true, true) + "Games"));
  TWizardForm& w = Show();
  w.ShowReadmeCheck.visible = true;
  w.InstCheck.visible = true;
  const rt::Bitmap left = art::Picture("WIZARD");
  for (int page = 0; page <= 7; ++page) {
    w.pageNumber = static_cast<TWizardPage>(page);
    w.ShowPage();
    const rt::Bitmap image = rt::RenderForm(w);
    ASSERT_EQ(image.Width(), 480);
    ASSERT_EQ(image.Height(), 309);
    rt::SavePng(image, KAVLOR_TEST_OUTPUT_DIR "/setup_wizard_page" + std::to_string(page) + ".png");
    const bool withLeftPicture = page != 1;
    EXPECT_EQ(image.GetPixel(8 + 60, 8 + 200) == left.GetPixel(60, 200), withLeftPicture) << page;
  }

  // The last page when a restart is due: the two choices in the readme box's place.
  w.FinishedLabel.caption = ReplaceWizardPlaceholders(
      "Setup has made changes to your computer and you are advised to restart your computer now. Would you "
      "like to do it now?",
      script);
  w.ShowReadmeCheck.visible = w.InstCheck.visible = false;
  w.YesRadio.visible = w.NoRadio.visible = true;
  w.ShowPage();
  rt::SavePng(rt::RenderForm(w), KAVLOR_TEST_OUTPUT_DIR "/setup_wizard_page7_restart.png");
  EXPECT_EQ(w.Focused(), &w.YesRadio);
}

}  // namespace
}  // namespace setup
