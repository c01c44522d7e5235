// Version profiles, the administrator test, shortcuts as desktop entries,
// change notifications, opening documents, moves at restart and the fault hook.

#include "runtime/win32/machine_shell.h"

#include <cstring>
#include <fstream>

#include "runtime/win32/desktop_entry.h"
#include "runtime/win32/shell.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// Runs calls on a seeded machine and checks both the answer and what was left on the host. Each
// test gets a fresh machine in a temporary root, sets a profile, hook or fault on it, makes the
// call, then reads the result, the last error or the host file. Where an error code matters,
// GetLastError comes straight after the failing call. The shortcut tests go further: the desktop
// entry written for a link is read back and its Exec line split into arguments.
TEST_F(MachineTest, VersionProfilesAnswerAsTheirSystems) {
  const struct {
    WindowsVersion version;
    DWORD major, minor;
    bool nt;
    const char* system;
  } cases[] = {
      {WindowsVersion::nt4, 4, 0, true, "C:\\WINDOWS\\SYSTEM32"},
      {WindowsVersion::win95, 4, 0, false, "C:\\WINDOWS\\SYSTEM"},
      {WindowsVersion::nt351, 3, 51, true, "C:\\WINDOWS\\SYSTEM32"},
  };
  // The major number sits in the low byte, the minor in the next, and the top bit is clear for NT.
  // So nt351 gives 3 and 51 with bit 31 clear, while nt4 and win95 both give 4 and 0 and differ
  // only in that bit.
  for (const auto& c : cases) {
    machine->SetVersion(c.version);
    const DWORD version = machine->GetVersion();
    EXPECT_EQ(version & 0xFF, c.major) << VersionName(c.version);
    EXPECT_EQ((version >> 8) & 0xFF, c.minor) << VersionName(c.version);
    EXPECT_EQ((version & 0x80000000u) == 0, c.nt) << VersionName(c.version);
    EXPECT_EQ(machine->IsWindowsNT(), c.nt);
    EXPECT_EQ(machine->GetWindowsDirectory(), "C:\\WINDOWS");
    EXPECT_EQ(machine->GetSystemDirectory(), c.system);
    EXPECT_EQ(machine->GetFileAttributes(c.system), FILE_ATTRIBUTE_DIRECTORY) << "made with the profile";
  }
  EXPECT_EQ(VersionFromName("NT351"), WindowsVersion::nt351);
  EXPECT_FALSE(VersionFromName("xp"));
}

TEST_F(MachineTest, TheAdministratorTestFollowsTheProfile) {
  machine->SetAdmin(AdminSetting::no);
  EXPECT_FALSE(machine->OpenServiceManager(0xE0000000u));
  EXPECT_EQ(machine->GetLastError(), ERROR_ACCESS_DENIED);
  machine->SetAdmin(AdminSetting::yes);
  EXPECT_TRUE(machine->OpenServiceManager(0xE0000000u));
  // The forced settings above hold whoever runs the test; automatic follows the effective user, so
  // the expected answer is computed.
  machine->SetAdmin(AdminSetting::automatic);
  EXPECT_EQ(machine->IsAdmin(), geteuid() == 0);
}

TEST_F(MachineTest, AShortcutIsADesktopEntryTheDesktopAccepts) {
  const std::string programs = machine->ShellFolder("Programs", false);
  ASSERT_FALSE(programs.empty());
  const std::string folder = programs + "\\Kavlor Games";
  ASSERT_TRUE(machine->CreateDirectory(folder));
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  WriteFile("C:\\Program Files\\Kavlor\\kavlor", "#!/bin/sh\n");
  WriteFile("C:\\Program Files\\Kavlor\\kavlor.png", "png");
  ShellLink link;
  link.name = "Kavlor";
  link.target = "C:\\Program Files\\Kavlor\\kavlor";
  // The quoted Windows path holds a space and must come out as a single host path; $HOME must stay
  // literal text.
  link.arguments = "--seed 5 \"C:\\Program Files\\Kavlor\\war save.sav\" $HOME";
  link.workingDirectory = "C:\\Program Files\\Kavlor";
  link.iconFile = "C:\\Program Files\\Kavlor\\kavlor.png";
  // Neither the icon index nor the description leaves a line in the entry expected below.
  link.iconIndex = 3;
  link.description = "Kavlor";
  link.categories = "Game;StrategyGame;";
  ASSERT_TRUE(machine->CreateShortcut(link, folder + "\\Kavlor.lnk"));
  machine->SHChangeNotify(SHCNE_CREATE, SHCNF_PATH, folder + "\\Kavlor.lnk");

  const std::string app = temp / "root/drive_c/Program Files/Kavlor";
  const std::string entry = temp / "data-home/applications/Kavlor Games/Kavlor.desktop";
  // The .lnk name asked for becomes a .desktop file. The dollar sign is escaped once for the
  // quoted Exec argument (\$), and that backslash is doubled again as part of a desktop entry
  // string (\\$).
  EXPECT_EQ(ReadHost(entry), "[Desktop Entry]\nType=Application\nName=Kavlor\nExec=\"" + app +
                                 "/kavlor\" --seed 5 \"" + app +
                                 "/war save.sav\" \"\\\\$HOME\"\nTryExec=" + app + "/kavlor\nPath=" + app +
                                 "\nIcon=" + app + "/kavlor.png\nCategories=Game;StrategyGame;\n");
  // Reading back undoes both layers: DesktopEntryExec the string escapes, ExecArguments the
  // quoting. The line has no field code, yet the empty parameter still arrives, as the last
  // argument.
  const auto args = ExecArguments(*DesktopEntryExec(entry), "");
  ASSERT_TRUE(args);
  EXPECT_EQ(*args,
            (std::vector<std::string>{app + "/kavlor", "--seed", "5", app + "/war save.sav", "$HOME", ""}));
  EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "' >&2").c_str()), 0);
  // The one explicit SHChangeNotify is all that is listed, so making the folders and the shortcut
  // must add no notification of their own.
  EXPECT_EQ(machine->Notifications(),
            (std::vector<ShellNotification>{{SHCNE_CREATE, folder + "\\Kavlor.lnk"}}));

  EXPECT_FALSE(machine->CreateShortcut(link, programs + "\\Missing Group\\Kavlor.lnk"));
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);
}

// A program started from the menu finds the default machine by itself; an
// entry of any other machine names it, so the program acts on that one.
TEST_F(MachineTest, AnEntryOfAMachineThatIsNotTheDefaultStartsItsProgramOnIt) {
  // The percent sign, quotes, dollar and space all need care in an Exec line, and the root must
  // survive quoting and splitting unchanged.
  const std::string root = temp / "100% \"odd\" $machine";
  Machine other(root);
  EXPECT_TRUE(machine->IsDefault());
  EXPECT_FALSE(other.IsDefault());
  const std::string folder = other.ShellFolder("Programs", false) + "\\Tools";
  ASSERT_TRUE(other.CreateDirectory(folder));
  ShellLink link;
  link.name = "Machine";
  // printenv prints the variable named by its argument, so the output tells which machine the
  // started program was given.
  link.target = "Z:\\usr\\bin\\printenv";
  link.arguments = "KAVLOR_MACHINE";
  ASSERT_TRUE(other.CreateShortcut(link, folder + "\\Machine.lnk"));
  std::string entry;
  ASSERT_TRUE(other.ToHostPath(folder + "\\Machine.desktop", entry));
  // A menu folder of its own in the user's menu.
  EXPECT_EQ(std::filesystem::path(entry).parent_path().parent_path().parent_path(),
            temp / "data-home/applications");
  EXPECT_EQ(std::system(("desktop-file-validate '" + entry + "' >&2").c_str()), 0);
  auto args = ExecArguments(*DesktopEntryExec(entry), "");
  ASSERT_TRUE(args);
  args->pop_back();  // no document given
  // env sets KAVLOR_MACHINE and then starts the target; the root is back to its raw spelling here,
  // with a single percent sign.
  EXPECT_EQ(*args, (std::vector<std::string>{"env", "KAVLOR_MACHINE=" + root, "/usr/bin/printenv",
                                             "KAVLOR_MACHINE"}));
  // Run as the desktop runs it: no shell, the environment of this process.
  EXPECT_EQ(RunAndRead(*args, std::chrono::seconds(60)), root + "\n");

  // env would take a program path with "=" for one more variable.
  link.target = "C:\\a=b\\kavlor";
  EXPECT_FALSE(other.CreateShortcut(link, folder + "\\Kavlor.lnk"));
  EXPECT_EQ(other.GetLastError(), ERROR_INVALID_NAME);
}

TEST_F(MachineTest, ExecArgumentsAreQuotedByTheDesktopEntryRules) {
  // This covers the Exec quoting alone, not the further doubling a desktop entry string adds. A
  // percent sign is doubled without needing quotes, a backslash is doubled inside them, and an
  // empty argument becomes a pair of quotes so that it is not lost.
  const struct {
    const char* arg;
    const char* quoted;
  } cases[] = {
      {"plain", "plain"}, {"two words", "\"two words\""}, {"a\"b", "\"a\\\"b\""},
      {"50%", "50%%"},    {"$x`y`", "\"\\$x\\`y\\`\""},   {"back\\slash", "\"back\\\\slash\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteExecArgument(c.arg), c.quoted) << c.arg;
}

TEST_F(MachineTest, OpeningADocumentUsesTheDesktopsProgram) {
  WriteFile("C:\\readme.txt", "read me");
  ScriptedShell shell;
  EXPECT_EQ(ShellExecuteOpen(*machine, shell, "C:\\readme.txt"), SE_ERR_NOASSOC);
  shell.associatedProgram = "viewer %f";
  // By the ShellExecute convention results above 32 mean success and the rest are error codes. The
  // name in capitals is matched to the existing readme.txt, whose host path is handed over.
  EXPECT_GT(ShellExecuteOpen(*machine, shell, "C:\\README.TXT"), 32);
  EXPECT_EQ(shell.calls.back(),
            (ScriptedShell::Call{"ShellExecute", "viewer %f", temp / "root/drive_c/readme.txt"}));
  // A program is associated by now, so the failure comes from the missing file.
  EXPECT_EQ(ShellExecuteOpen(*machine, shell, "C:\\missing.txt"), ERROR_FILE_NOT_FOUND);
  shell.startSucceeds = false;
  EXPECT_LE(ShellExecuteOpen(*machine, shell, "C:\\readme.txt"), 32);
}

TEST_F(MachineTest, DelayedMovesWaitForTheRestartOfEitherFamily) {
  WriteFile("C:\\game.exe", "old");
  WriteFile("C:\\is1.tmp", "new");
  WriteFile("C:\\stale.tmp", "junk");
  // Marks the target as in use, so the direct delete fails. The hook stays set through the
  // restart, which must replace the file all the same.
  machine->fileInUse = [](const std::string& host) { return host.ends_with("game.exe"); };
  EXPECT_FALSE(machine->DeleteFile("C:\\game.exe"));
  ASSERT_TRUE(machine->MoveFileEx("C:\\is1.tmp", "C:\\game.exe",
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT));
  // An empty new name asks for a delete; it is queued with the replace flag off.
  ASSERT_TRUE(machine->MoveFileEx("C:\\stale.tmp", "", MOVEFILE_DELAY_UNTIL_REBOOT));
  // The 95 family: Setup writes WININIT.INI itself; other sections stay.
  WriteFile("C:\\w95.tmp", "w95");
  ASSERT_TRUE(machine->WritePrivateProfileString("Other", "Keep", "1", "WININIT.INI"));
  // In the rename section the key is the new name and the value the old one, so this line moves
  // w95.tmp to w95.txt. PendingMoves turns the pair round and lists it after the moves queued by
  // MoveFileEx.
  ASSERT_TRUE(machine->WritePrivateProfileString("rename", "C:\\w95.txt", "C:\\w95.tmp", "WININIT.INI"));
  EXPECT_EQ(machine->PendingMoves(), (std::vector<PendingMove>{{"C:\\is1.tmp", "C:\\game.exe", true},
                                                               {"C:\\stale.tmp", "", false},
                                                               {"C:\\w95.tmp", "C:\\w95.txt", true}}));
  machine->SetRestartFails(true);
  EXPECT_FALSE(machine->ExitWindowsEx(EWX_REBOOT));
  EXPECT_EQ(machine->GetLastError(), ERROR_PRIVILEGE_NOT_HELD);
  EXPECT_EQ(machine->PendingMoves().size(), 3u) << "a failed restart changes nothing";
  machine->SetRestartFails(false);
  ASSERT_TRUE(machine->ExitWindowsEx(EWX_REBOOT));
  EXPECT_EQ(ReadHost(temp / "root/drive_c/game.exe"), "new") << "replaced although the file was in use";
  EXPECT_FALSE(fs::exists(temp / "root/drive_c/stale.tmp"));
  EXPECT_EQ(ReadHost(temp / "root/drive_c/w95.txt"), "w95");
  EXPECT_TRUE(machine->PendingMoves().empty());
  EXPECT_TRUE(fs::exists(temp / "root/drive_c/WINDOWS/WININIT.BAK"));

  // Switched only now: under this profile MoveFileEx refuses the delay flag, so the moves above
  // could not have been queued.
  machine->SetVersion(WindowsVersion::win95);
  EXPECT_FALSE(machine->MoveFileEx("C:\\game.exe", "C:\\x", MOVEFILE_DELAY_UNTIL_REBOOT));
  EXPECT_EQ(machine->GetLastError(), ERROR_CALL_NOT_IMPLEMENTED) << "the 95 family has WININIT.INI instead";
}

TEST_F(MachineTest, TheFaultHookFailsExactlyTheNthOperationOfItsKinds) {
  // Both kinds share one count: CreateKey is the first, CreateFile the second and the first
  // WriteFile the third, which fails. The repeated write is the fourth and goes through.
  machine->InjectFault(opFile | opRegistry, 3, ERROR_DISK_FULL);
  EXPECT_TRUE(machine->CreateDirectory("C:\\A")) << "folders are not counted";
  HKey key{};
  EXPECT_EQ(machine->registry().CreateKey(HKEY_CURRENT_USER, "Software\\K", KEY_ALL_ACCESS, key),
            ERROR_SUCCESS);
  const HANDLE file = machine->CreateFile("C:\\A\\f", GENERIC_WRITE, 0, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_FALSE(machine->WriteFile(file, "x", 1, &written)) << "the third";
  EXPECT_EQ(machine->GetLastError(), ERROR_DISK_FULL);
  EXPECT_TRUE(machine->WriteFile(file, "x", 1, &written)) << "once only";
  machine->CloseHandle(file);

  // Each fault from here on hits the next call of its kind. The registry returns the error itself,
  // while the machine's calls return false. The key is still open from above, so a bad handle is
  // not the cause.
  machine->InjectFault(opRegistry, 1, ERROR_ACCESS_DENIED);
  EXPECT_EQ(machine->registry().SetString(key, "v", "x"), ERROR_ACCESS_DENIED);
  machine->InjectFault(opIni, 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(machine->WritePrivateProfileString("S", "K", "V", "x.ini"));
  machine->InjectFault(opFolder, 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(machine->CreateDirectory("C:\\B"));
  machine->InjectFault(opShell, 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(machine->CreateShortcut({"n", "C:\\A\\f", "", "", "", 0, ""}, "C:\\A\\n.lnk"));
  EXPECT_EQ(machine->GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace
