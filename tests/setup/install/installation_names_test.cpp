// A crafted medium whose names are not full paths, or name what no file or
// icon can be, is refused before anything is made: nothing lands under the
// current folder where the rollback would not find it again, and nothing
// leaves the program folder.
#include <gtest/gtest.h>

#include <functional>

#include "setup/install/engine.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Installs from media whose parsed description a lambda has altered, and checks whether the
// installer refuses or accepts the names in it. Install reads medium.txt, applies the lambda,
// writes the medium to the host folder cd and runs the installer against the fixture's machine.
// The message boxes are a member, so a test queues the answers before Install and reads the texts
// afterwards. A refusal is judged by the false result, an unchanged snapshot of the machine and
// the name quoted in the first box.
class InstallationNamesTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("media/game.dat", "the game");
    temp.Write("medium.txt",
               "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nMinNtVersion = 3.51\n"
               "Uninstallable = yes\n"
               "[Files]\nSource: media/game.dat; Dest: {app}\\game.dat\n"
               "[Icons]\nName: Kavlor; Target: {app}\\game.dat; WorkingDir: {app}\n");
  }

  // Installs from the described medium, changed by `craft` as a hostile
  // medium could be; the messages shown are kept.
  bool Install(const std::function<void(mksetup::MediumDescription&)>& craft) {
    // The text is parsed anew in each call, so a change made by one case never carries over to the
    // next. The change comes after parsing, which lets a case hand over names without writing them
    // in the description's syntax.
    mksetup::MediumDescription medium = mksetup::ReadDescription(temp / "medium.txt");
    craft(medium);
    std::filesystem::remove_all(temp / "cd");
    mksetup::WriteMedium(medium, temp / "cd");
    TMachineSourceFiles files(*machine);
    TSetupStart start = StartSetup(*machine, random, files, {}, Win(temp / "cd"));
    // No wizard runs here, so the folder and group a user would choose are set by hand. Names with
    // {app} expand to this folder: "{app}\.." is refused as "C:\Program Files\Kavlor\..".
    start.state.appDir = "C:\\Program Files\\Kavlor";
    start.state.groupName = "Kavlor";
    rt::Dde dde(*machine);
    TFailingDiskPrompt prompt;
    TInstallProgress progress;
    TInstaller installer({*machine, messages, random, dde, files, prompt, start.state, start.script},
                         progress);
    return installer.RunInstallation();
  }

  rt::Random random{5};
  rt::ScriptedMessageBoxes messages;
};

TEST_F(InstallationNamesTest, NamesWithoutADriveOrThatNoFileCanHaveAreRefusedBeforeAnythingIsMade) {
  using Medium = mksetup::MediumDescription;
  const struct {
    std::function<void(Medium&)> craft;
    // Includes the quotes of the message, so a match covers the whole name. The CON case has only
    // the closing quote and so checks just the end of the expanded path.
    std::string named;  // in the refusal
  } cases[] = {
      {[](Medium& m) { m.dirs.push_back({"\xff\xfe\x80"}); }, "\"\xff\xfe\x80\""},
      {[](Medium& m) { m.dirs.push_back({"C:x"}); }, "\"C:x\""},
      {[](Medium& m) { m.dirs.push_back({"{app}\\Saves\\CON"}); }, "Saves\\CON\""},
      {[](Medium& m) { m.files[0].record.destName = "game.dat"; }, "\"game.dat\""},
      {[](Medium& m) { m.files[0].record.destName = "{app}\\"; }, "\"C:\\Program Files\\Kavlor\\\""},
      {[](Medium& m) { m.files[0].record.destName = "{app}\\.."; }, "\"C:\\Program Files\\Kavlor\\..\""},
      {[](Medium& m) { m.icons[0].iconTarget = "game.dat"; }, "\"game.dat\""},
      {[](Medium& m) { m.icons[0].iconWorkingDir = "C:"; }, "\"C:\""},
      {[](Medium& m) { m.icons[0].iconName = "..\\..\\Kavlor"; }, "\"..\\..\\Kavlor\""},
      {[](Medium& m) { m.icons[0].iconName = ".."; }, "\"..\""},
      {[](Medium& m) {
         // A relative path with a folder in it is refused, while the bare name in the next test is
         // accepted.
         m.inis.push_back({"Kavlor\\kavlor.ini", "Game", "Path", "{app}", 0});
       },
       "\"Kavlor\\kavlor.ini\""},
      {[](Medium& m) { m.uninstallDeletes.push_back({"saved.war"}); }, "\"saved.war\""},
  };
  // Taken once before the loop, so something left behind by one case also fails the cases after
  // it.
  const std::string before = MachineSnapshot(*machine, temp.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    // The boxes outlive each Install. Without this the count of two and the text at index 0 would
    // include earlier cases.
    messages.Clear();
    messages.Answer(rt::MsgResult::Ok);  // the refusal
    messages.Answer(rt::MsgResult::Ok);  // "Setup was not complete."
    EXPECT_FALSE(Install(c.craft));
    EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_NE(messages.Shown()[0].text.find(c.named), std::string::npos) << messages.Shown()[0].text;
  }
}

TEST_F(InstallationNamesTest, FullPathsAndABareIniFileNameInstall) {
  EXPECT_TRUE(Install([](mksetup::MediumDescription& m) {
    m.dirs.push_back({"{app}\\Saves"});
    m.inis.push_back({"KAVLOR.INI", "Game", "Path", "{app}", 0});
    m.uninstallDeletes.push_back({"{app}\\saved.war"});
  })) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
  EXPECT_TRUE(std::filesystem::is_directory(Host("C:\\Program Files\\Kavlor\\Saves")));
  // The bare INI name ends up in the Windows folder, and {app} is expanded in the value as well.
  EXPECT_NE(ReadHost(Host("C:\\WINDOWS\\KAVLOR.INI")).find("Path=C:\\Program Files\\Kavlor"),
            std::string::npos);
}

}  // namespace
}  // namespace setup
