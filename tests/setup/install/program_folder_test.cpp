// The program folder and its icons on each kind of system: desktop entries in
// the desktop's menu folders, or a Program Manager group.
#include "setup/install/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/runtime/win32/machine_fixture.h"

namespace setup {
namespace {

// Runs the creation of a program folder and its icons against a test machine, then checks the
// result on the host's disk, in the undo list and in the folder listing. The fixture holds one
// setup state, undo list and progress total, which Create() fills and the tests read, so a second
// Create() in the same test adds to what the first left. Two tests go on to play the undo list
// back as a rollback and look at what remains. The last test needs no machine: it compares the
// command text built for single icons.
TScriptIconRecord Icon(std::string name, std::string target, std::string parameters = "",
                       std::string workingDir = "", std::string iconFile = "", std::int32_t index = 0) {
  return {std::move(name),       std::move(target),   std::move(parameters),
          std::move(workingDir), std::move(iconFile), index};
}

class ProgramFolderTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    state.groupName = "Kavlor";
    state.appDir = "C:\\Program Files\\Kavlor";
    state.windowsDir = "C:\\WINDOWS";
    state.isAdmin = state.commonPrograms = true;
    ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
    WriteFile("C:\\Program Files\\Kavlor\\kavlor", "");
    WriteFile("C:\\Program Files\\Kavlor\\kavlor.png", "");
  }
  // The Dde lives for this call only, while undo records and progress units pile up in the fixture
  // across calls.
  void Create() {
    rt::Dde dde(*machine);
    CreateProgramFolderAndIcons({*machine, dde, state, undo, [this](int units) { progress += units; }},
                                icons);
  }
  // Lists by the current commonPrograms, so the state must still be as it was when Create() ran.
  std::vector<std::string> List() {
    rt::Dde dde(*machine);
    return ListProgramFolders(*machine, dde, state.commonPrograms);
  }

  TSetupState state;
  TUndoChanges undo;
  int progress = 0;
  // The paths keep their {app} and {win} constants; the code under test has to expand them.
  std::vector<TScriptIconRecord> icons{
      Icon("Kavlor", "{app}\\kavlor", "", "{app}", "{app}\\kavlor.png"),
      Icon("Kavlor Uninstall", "{win}\\Uninstal.exe", "/U \"{app}\\UNINST0.000\" \"{app}\\UNINST1.000\""),
  };
};

TEST_F(ProgramFolderTest, IconsAreDesktopEntriesInTheMenuFolderForEveryoneOrForTheUser) {
  struct Case {
    bool admin;
    std::string menu;
  };
  for (const Case& c :
       {Case{true, temp / "data-dirs/applications"}, Case{false, temp / "data-home/applications"}}) {
    state.isAdmin = state.commonPrograms = c.admin;
    // Each pass starts with an empty list, or the count of four below would not hold for the
    // second case.
    undo.ClearUndoList();
    Create();
    const std::string entry = c.menu + "/Kavlor/Kavlor.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry)) << entry;
    EXPECT_TRUE(std::filesystem::exists(c.menu + "/Kavlor/Kavlor Uninstall.desktop"));
    const std::string text = ReadHost(entry);
    // The working directory {app} must arrive as a host path, since the desktop knows nothing of
    // drive C:.
    EXPECT_NE(text.find("Path=" + Host("C:\\Program Files\\Kavlor")), std::string::npos) << text;
    // The validator runs only where it is installed; elsewhere this check is skipped without
    // failing.
    if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
      EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "'").c_str()), 0) << text;
    }
    const std::string programs = GetProgramsFolder(*machine, c.admin, false);
    // One refresh, one folder and two icons make four records; the fourth is counted but not
    // compared.
    ASSERT_EQ(undo.Records().size(), 4u);
    auto record = undo.Records().begin();
    EXPECT_EQ(*record, TUndoRecord(TShellNotifyRecord{programs, rt::SHCNE_UPDATEDIR}));
    EXPECT_EQ(*++record, TUndoRecord(TRemoveFolderRecord{programs + "\\Kavlor", rfNotifyShell}));
    EXPECT_EQ(*++record, TUndoRecord(TDeleteFileRecord{.file = programs + "\\Kavlor\\Kavlor.desktop",
                                                       .flags = ufNotifyShell}));
    // The last notice names the parent of the new folder, not the folder itself.
    EXPECT_EQ(machine->Notifications().back(), (rt::ShellNotification{rt::SHCNE_UPDATEDIR, programs}));
    EXPECT_EQ(List(), std::vector<std::string>{"Kavlor"});

    rt::Dde dde(*machine);
    rt::ScriptedMessageBoxes none;
    EXPECT_TRUE(undo.UndoChanges(TUndoMode::Rollback, {*machine, none, dde}));
    EXPECT_FALSE(std::filesystem::exists(c.menu + "/Kavlor"));
  }
  // Both passes add to the same total: two calls with two icons each come to 4000 units.
  EXPECT_EQ(progress, 4000);
}

// A program folder that was there before the installation is not its to take.
TEST_F(ProgramFolderTest, AProgramFolderThatWasThereBeforeStaysAfterARollback) {
  const std::string folder = GetProgramsFolder(*machine, state.commonPrograms, false) + "\\Kavlor";
  ASSERT_TRUE(machine->CreateDirectory(folder));
  Create();
  // Without a record for the folder the rollback has no reason to remove it.
  for (const TUndoRecord& record : undo.Records()) EXPECT_NE(UndoType(record), utRemoveFolder);
  rt::Dde dde(*machine);
  rt::ScriptedMessageBoxes none;
  EXPECT_TRUE(undo.UndoChanges(TUndoMode::Rollback, {*machine, none, dde}));
  EXPECT_TRUE(std::filesystem::is_directory(Host(folder)));
  // The folder stays, but the entries put into it must be gone.
  EXPECT_TRUE(std::filesystem::is_empty(Host(folder)));
}

TEST_F(ProgramFolderTest, WithoutTheNewerShellTheIconsGoToAProgramManagerGroup) {
  machine->SetVersion(rt::WindowsVersion::nt351);
  EXPECT_EQ(GetProgramsFolder(*machine, true, true), "");
  Create();
  rt::ProgramManager progman(*machine);
  const std::vector<rt::ProgramManager::Group> groups = progman.Groups();
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].items.size(), 2u);
  EXPECT_EQ(groups[0].items[0].name, "Kavlor");
  EXPECT_EQ(List(), std::vector<std::string>{"Kavlor"});
  // Two of the three records can belong to the icons; the last one is the second icon's.
  ASSERT_EQ(undo.Records().size(), 3u);
  EXPECT_EQ(undo.Records().back(), TUndoRecord(TProgmanItemRecord{"Kavlor", "Kavlor Uninstall"}));

  Create();  // again: items are replaced, not doubled
  EXPECT_EQ(rt::ProgramManager(*machine).Groups()[0].items.size(), 2u);
}

TEST(ProgmanCommandTest, AddItemQuotesWhatHasBlanksAndCountsItsCommas) {
  // Only the target is put in quotes for its blanks, with the parameters after them; the icon path
  // stays bare although it has a blank too.
  EXPECT_EQ(ProgmanAddItemCommand(
                Icon("Kavlor", "C:\\Program Files\\Kavlor\\kavlor", "-x", "", "C:\\My Icons\\k.ico", 2)),
            "[AddItem(\"C:\\Program Files\\Kavlor\\kavlor\" -x,\"Kavlor\",C:\\My Icons\\k.ico,2)]");
  // Five commas after the name: icon, index and the two position fields are empty, so that the
  // directory lands in its own place.
  EXPECT_EQ(ProgmanAddItemCommand(Icon("Help", "C:\\K\\help.exe", "", "C:\\K dir")),
            "[AddItem(C:\\K\\help.exe,\"Help\",,,,,\"C:\\K dir\")]");
  // With neither icon nor directory the command ends after the empty icon and index fields, and
  // the index 0 is not written.
  EXPECT_EQ(ProgmanAddItemCommand(Icon("Plain", "C:\\p.exe")), "[AddItem(C:\\p.exe,\"Plain\",,)]");
}

}  // namespace
}  // namespace setup
