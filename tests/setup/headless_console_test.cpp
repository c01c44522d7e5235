// kavlor-setup --headless answers Setup's questions only from the queue: a
// question nobody answered ends the run with an error naming it, instead of
// a default answer (a Retry would meet a lasting fault for ever).
#include "setup/headless_console.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/raster/png.h"

#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

class HeadlessConsoleTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("game.dat", "the game");
    temp.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = Kavlor\n"
        "DefaultProgramFolder = Kavlor\nMinNtVersion = 3.51\nUninstallable = yes\n"
        "[Files]\nSource: game.dat; Dest: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }

  // The run's exit status; its answers, one JSON object a line, in `answers`.
  int Run(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    const int status = RunSetupHeadless(*machine, {{}, Win(temp / "cd"), 1024, 768, "test"}, 1, in, out);
    answers.clear();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    return status;
  }

  std::vector<nlohmann::json> answers;
};

TEST_F(HeadlessConsoleTest, AQuestionWithNoAnswerQueuedEndsTheRunNamingIt) {
  // The game's file cannot replace a folder of its name: every Retry fails again.
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor\\game.dat"));
  const std::string before = MachineSnapshot(*machine, temp.Path());
  const struct {
    std::string commands;
    std::string question;
  } cases[] = {
      {"press NextButton\nset DirEdit C:\\Elsewhere\npress NextButton\nstate\n",
       "\"Folder Does Not Exist: The Installation Folder 'C:\\Elsewhere' does not exist. Do you wish Setup "
       "to "
       "create it for you?\" (Yes, No)"},
      {"press NextButton\npress NextButton\npress NextButton\npress NextButton\nstate\n",
       "\"C:\\Program Files\\Kavlor\\game.dat: An error occured while trying to delete the existing file. "
       "Access is denied. Click Retry to try again, Ignore to skip this file (not recommended), or Abort to "
       "cancel installation.\" (Abort, Retry, Ignore)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    EXPECT_EQ(Run(c.commands), 1);
    // The error is the last answer: the `state` after it never ran.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(
        answers.back(),
        nlohmann::json({{"error", "no answer was queued for the question " + c.question + "; Setup ends"}}));
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                            [](const nlohmann::json& a) { return a.contains("error"); }),
              1);
    EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before);
  }
  // Answered, the same question lets the run go on.
  EXPECT_EQ(Run("press NextButton\nset DirEdit C:\\Elsewhere\nanswer Yes\npress NextButton\nstate\nquit\n"),
            1);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back()["pageNumber"], 4);
}

TEST_F(HeadlessConsoleTest, AScreenshotAtADeviceScaleIsTheScreenDrawnAtThatScale) {
  const std::string one = (temp / "screen.png"), two = (temp / "screen@2.png");
  Run("screenshot " + one + "\nscreenshot " + two + " 2\nscreenshot " + two + " 3.5\nquit\n");
  ASSERT_GE(answers.size(), 3u);
  EXPECT_EQ(answers[2]["error"], "a screenshot's scale must be a number from 1 to 3, not \"3.5\"");
  const rt::Bitmap design = rt::LoadPng(one), device = rt::LoadPng(two);
  EXPECT_EQ(design.Width(), 1024);
  EXPECT_EQ(device.Width(), 2048);
  EXPECT_EQ(device.Height(), 2 * design.Height());
  // Drawn at the device's pixels: colour changes inside design pixels, which an enlargement never has.
  long inside = 0;
  for (int y = 0; y + 1 < device.Height(); y += 2)
    for (int x = 0; x + 1 < device.Width(); x += 2)
      inside += device.GetPixel(x, y) != device.GetPixel(x + 1, y) ||
                device.GetPixel(x, y) != device.GetPixel(x, y + 1);
  EXPECT_GT(inside, 5000);
}

}  // namespace
}  // namespace setup
