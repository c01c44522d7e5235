#pragma once
// A machine of its own with a medium made by mksetup, installed by the engine
// as a user who wants to get on would answer it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "setup/install/engine.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tests/setup/noise.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {

// Answers every question as a user who wants to get on: Abort to
// Retry/Ignore, Yes to Yes/No, OK to the rest; and keeps what was asked.
class Answers : public rt::MessageBoxService {
 public:
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    shown.push_back(request);
    if (request.buttons == rt::MsgButtons::AbortRetryIgnore) return onRetryQuestion;
    if (request.buttons == rt::MsgButtons::YesNo) return onYesNo;
    return rt::ButtonsOf(request.buttons).front();
  }
  rt::MsgResult onRetryQuestion = rt::MsgResult::Abort;
  rt::MsgResult onYesNo = rt::MsgResult::Yes;
  std::vector<rt::MessageBoxRequest> shown;
};

class Progress : public TInstallProgress {
 public:
  void SetStatus(const std::string& text) override {
    if (onStatus) onStatus(text);
  }
  void ProcessMessages() override {
    if (onMessages) onMessages();
  }
  std::function<void(const std::string&)> onStatus;
  std::function<void()> onMessages;
};

class EngineTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;  // the desktop's cache file is not ours to compare
    temp.Write("media/big.dat", Noise(70000, 3));
    temp.Write("media/readme.txt", "Read me.\n");
    temp.Write("media/shared.dll", "shared");
    MakeMedium(
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = Kavlor\n"
        "MinNtVersion = 3.51\nMinWindowsVersion = 4.0\nUninstallable = yes\nDiskSize = 32KB\n"
        "[Dirs]\nName: {app}\\Saves\n"
        "[Files]\nSource: media/big.dat; Dest: {app}\\big.dat; Version: 1.0.2.0; Time: 2026-12-01 12:00:00\n"
        "Source: media/readme.txt; Dest: {app}\\README.TXT; Flags: readme; Time: 2026-12-01 12:00:00\n"
        "Source: media/shared.dll; Dest: {sys}\\shared.dll; Flags: sharedfile; Time: 2026-12-01 12:00:00\n"
        "[Icons]\nName: Kavlor; Target: {app}\\big.dat; WorkingDir: {app}\n"
        "[INI]\nFile: {win}\\KAVLOR.INI; Section: Game; Key: Path; Value: {app}; Flags: uninsdeleteentry\n"
        "[Registry]\nRoot: HKCU; Subkey: Software\\Kavlor; ValueName: Path; Type: string; Data: {app}; "
        "Flags: uninsdeletevalue\n");
  }

  // The medium in cd/ from a description whose sources lie in media/.
  void MakeMedium(const std::string& description) {
    temp.Write("medium.txt", description);
    std::filesystem::remove_all(temp / "cd");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }

  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }

  // `beforeRunning` comes after the start, just before the installation runs.
  bool Install(Progress* progress = nullptr, const std::function<void()>& beforeRunning = {}) {
    TMachineSourceFiles files(*machine);
    TSetupStart start = StartSetup(*machine, random, files, {}, Win(temp / "cd"));
    start.state.appDir = "C:\\Program Files\\Kavlor";
    start.state.groupName = "Kavlor";
    state = start.state;
    rt::Dde dde(*machine);
    TFailingDiskPrompt prompt;
    Progress none;
    TInstaller installer({*machine, answers, random, dde, files, prompt, state, start.script},
                         progress ? *progress : none);
    abortInstaller = [&installer] { installer.RequestAbort(); };
    if (beforeRunning) beforeRunning();
    const bool installed = installer.RunInstallation();
    abortInstaller = nullptr;
    leftByRollBack = installer.FilesLeftByRollBack();
    EXPECT_TRUE(installer.UndoList().Empty());
    if (installed) {
      EXPECT_EQ(installer.Position(), installer.Maximum());
    }
    return installed;
  }

  rt::Random random{11};
  Answers answers;
  TSetupState state;
  std::function<void()> abortInstaller;
  std::vector<std::string> leftByRollBack;  // of the last Install
};

}  // namespace setup
