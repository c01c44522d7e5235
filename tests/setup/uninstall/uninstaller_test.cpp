// The uninstaller on a machine that an installation has changed: the log is
// played back, the uninstaller's own files and the folder go, and a log it
// cannot trust leaves everything as it is.
#include "setup/uninstall/uninstaller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "setup/install/undo.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup {
namespace {

constexpr char kFolder[] = "C:\\Program Files\\Kavlor";
constexpr char kFirst[] = "C:\\Program Files\\Kavlor\\UNINST0.000";
constexpr char kLog[] = "C:\\Program Files\\Kavlor\\UNINST1.000";
constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor_is1";

class UninstallerTest : public MachineTest {
 protected:
  // What an installation leaves: its folder, files, an uninstall entry and the log.
  void Install() {
    TUndoChanges list;
    list.productName = "Kavlor";
    ASSERT_TRUE(machine->CreateDirectory(kFolder));
    list.AddUndoRecord(utRemoveFolder, {kFolder}, 0);
    WriteFile(kFirst, "");
    list.AddUndoRecord(utDeleteFile, {kFirst}, 0);
    WriteFile("C:\\Program Files\\Kavlor\\kavlor", "the game");
    list.AddUndoRecord(utDeleteFile, {"C:\\Program Files\\Kavlor\\kavlor", ""}, 0);
    rt::HKey key{};
    machine->registry().CreateKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_ALL_ACCESS, key);
    machine->registry().SetString(key, "DisplayName", "Kavlor 1.0.2");
    machine->registry().CloseKey(key);
    list.AddUndoRecord(utRegKeyTree, {kUninstallKey}, static_cast<std::int32_t>(0x80000002));
    list.SaveUndoLog(*machine, kLog);
  }
  bool Exists(const std::string& path) {
    return machine->GetFileAttributes(path) != rt::INVALID_FILE_ATTRIBUTES;
  }
  bool UninstallKeyExists() {
    rt::HKey key{};
    const bool found = machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_READ,
                                                   key) == rt::ERROR_SUCCESS;
    if (found) machine->registry().CloseKey(key);
    return found;
  }
  int Run(bool silent) { return RunUninstall(*machine, {kFirst, kLog, silent}, messages, report); }

  rt::ScriptedMessageBoxes messages;
  std::ostringstream report;
};

TEST_F(UninstallerTest, AfterAYesEverythingTheInstallationMadeIsGone) {
  Install();
  messages.Answer(rt::MsgResult::Yes);
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_EQ(Run(false), kUninstallDone);
  EXPECT_FALSE(Exists(kFolder));
  EXPECT_FALSE(UninstallKeyExists());
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Are you sure you want to completely remove Kavlor and all of its components?");
  EXPECT_EQ(messages.Shown()[0].buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(messages.Shown()[1].text, "Kavlor was successfully removed from your computer.");
}

TEST_F(UninstallerTest, NoLeavesEverythingInPlace) {
  Install();
  messages.Answer(rt::MsgResult::No);
  EXPECT_EQ(Run(false), kUninstallCancelled);
  EXPECT_TRUE(Exists(kLog));
  EXPECT_TRUE(UninstallKeyExists());
}

TEST_F(UninstallerTest, SilentlyItPrintsWhatItRemovedAndWhatItCouldNot) {
  Install();
  machine->fileInUse = [&](const std::string& host) {
    return host == Host("C:\\Program Files\\Kavlor\\kavlor");
  };
  EXPECT_EQ(Run(true), kUninstallIncomplete);
  const std::string text = report.str();
  EXPECT_NE(text.find("removed C:\\Program Files\\Kavlor\\UNINST0.000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("left C:\\Program Files\\Kavlor\\kavlor\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Some elements of Kavlor could not be removed."), std::string::npos) << text;
  EXPECT_FALSE(Exists(kLog));
  EXPECT_FALSE(UninstallKeyExists());
  EXPECT_TRUE(messages.Shown().empty());

  machine->fileInUse = nullptr;
  report.str("");
  EXPECT_EQ(Run(true), kUninstallRefused) << "the log is gone with the first run";
}

TEST_F(UninstallerTest, ALogItCannotTrustTouchesNothing) {
  Install();
  std::string log = ReadHost(Host(kLog));
  log[0] = 'x';
  WriteFile(kLog, log);
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_EQ(Run(false), kUninstallRefused);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].icon, rt::MsgIcon::Critical);
  EXPECT_NE(messages.Shown()[0].text.find("Nothing was removed."), std::string::npos);
  EXPECT_TRUE(Exists("C:\\Program Files\\Kavlor\\kavlor"));
  EXPECT_TRUE(UninstallKeyExists());
}

// A log that is a named pipe nobody writes is refused at once: nothing is
// touched and the status says the log cannot be used.
TEST_F(UninstallerTest, ANamedPipeForALogIsRefusedAtOnce) {
  Install();
  const std::string log = Host(kLog);
  std::filesystem::remove(log);
  ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  EXPECT_EQ(Run(true), kUninstallRefused);
  EXPECT_NE(report.str().find("The system cannot open the device or file specified."), std::string::npos)
      << report.str();
  EXPECT_TRUE(Exists("C:\\Program Files\\Kavlor\\kavlor"));
  EXPECT_TRUE(UninstallKeyExists());
}

}  // namespace
}  // namespace setup
