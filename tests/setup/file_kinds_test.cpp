// The readers of outside files (the script, the data files, the uninstall log
// and the installation's journal) meet what is no file where a file should
// be: a named pipe nobody writes, a device that never ends, a socket, a
// folder, and a pipe or folder behind a link. Each reader answers at once
// with its own refusal; a link to the real file reads as that file.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "setup/install/journal.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "setup/list_medium.h"
#include "setup/script/data_files.h"
#include "setup/uninstall/uninstaller.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

enum class Kind { Pipe, Device, Socket, Folder, LinkToPipe, LinkToFolder, LinkToFile };

const char* Name(Kind kind) {
  static const char* const names[] = {"pipe",           "device",           "socket",          "folder",
                                      "link to a pipe", "link to a folder", "link to the file"};
  return names[static_cast<int>(kind)];
}

// Puts a thing of `kind` where the file `path` was; the file waits beside it.
void PutInPlace(const std::string& path, Kind kind) {
  const std::string real = path + ".real", odd = path + ".odd";
  fs::rename(path, real);
  switch (kind) {
    case Kind::Pipe:
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      return;
    case Kind::Device:
      fs::create_symlink("/dev/zero", path);
      return;
    case Kind::Socket: {
      const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      close(socket);
      return;
    }
    case Kind::Folder:
      fs::create_directory(path);
      return;
    case Kind::LinkToPipe:
      ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
      fs::create_symlink(odd, path);
      return;
    case Kind::LinkToFolder:
      fs::create_directory(odd);
      fs::create_symlink(odd, path);
      return;
    case Kind::LinkToFile:
      fs::create_symlink(real, path);
      return;
  }
}

void Restore(const std::string& path) {
  fs::remove_all(path);
  fs::remove_all(path + ".odd");
  fs::rename(path + ".real", path);
}

class OkToAll : public rt::MessageBoxService {
 public:
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    return rt::ButtonsOf(request.buttons).front();
  }
};

class FileKindsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    temp.Write("game.dat", "the game");
    temp.Write("medium.txt",
               "[Setup]\nProductName = Kavlor\nMinNtVersion = 3.51\n"
               "[Files]\nSource: game.dat; Dest: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
    ASSERT_TRUE(machine->CreateDirectory("C:\\Kavlor"));
    TUndoChanges log;
    log.productName = "Kavlor";
    log.SaveUndoLog(*machine, "C:\\Kavlor\\UNINST1.000");
    TUndoChanges journal;
    journal.productName = "Kavlor";
    TInstallJournal(*machine).Start(journal);  // the journal stays: only an end removes it
  }

  // True when the reader read what stands at its path, false when it refused it.
  bool List() {
    std::ostringstream out, err;
    const int status = ListMedium(temp / "cd", out, err);
    EXPECT_EQ(status != 0, !err.str().empty());
    return status == 0;
  }
  bool StartFromTheMedium() {
    TMachineSourceFiles files(*machine);
    try {
      StartSetup(*machine, random, files, {}, Win(temp / "cd"));
      return true;
    } catch (const ESetupError&) {
      return false;
    }
  }
  bool ReadTheData() {
    TMachineSourceFiles files(*machine);
    const TSetupStart start = StartSetup(*machine, random, files, {}, Win(temp / "cd"));
    TFailingDiskPrompt prompt;
    TDataFiles data(files, prompt, start.state.sourceDir);
    try {
      data.ReadFileData(start.script.files[0], start.script.fileLocations[0],
                        [](const std::uint8_t*, std::size_t) {});
      return true;
    } catch (const ESetupError&) {
      return false;
    }
  }
  bool Uninstall() {
    std::ostringstream report;
    rt::ScriptedMessageBoxes none;
    const int status =
        RunUninstall(*machine, {"C:\\Kavlor\\UNINST0.000", "C:\\Kavlor\\UNINST1.000", true}, none, report);
    EXPECT_TRUE(status == kUninstallDone || status == kUninstallRefused) << report.str();
    return status == kUninstallDone;
  }
  bool RollBackTheJournal() {
    OkToAll ok;
    rt::Dde dde(*machine);
    return RollBackInterruptedInstallation(*machine, ok, dde);
  }

  rt::Random random{7};
};

TEST_F(FileKindsTest, WhatIsNoFileIsRefusedAtOnceAndALinkToTheFileReads) {
  const struct {
    const char* reader;
    std::string path;
    std::function<bool()> read;
    bool linkReads = true;
  } readers[] = {
      {"--list, script", temp / "cd/SETUP.0", [this] { return List(); }},
      {"--list, data", temp / "cd/SETUP.1", [this] { return List(); }},
      {"start, script", temp / "cd/SETUP.0", [this] { return StartFromTheMedium(); }},
      {"installation, data", temp / "cd/SETUP.1", [this] { return ReadTheData(); }},
      // The uninstaller acts on its log's word as root: it takes no link, and
      // no log that is not one an installation left.
      {"uninstall log", Host("C:\\Kavlor\\UNINST1.000"), [this] { return Uninstall(); }, false},
      {"journal", temp / ("root/" + std::string(kInstallJournal)), [this] { return RollBackTheJournal(); }},
  };
  for (const auto& reader : readers) {
    for (const Kind kind : {Kind::Device, Kind::Socket, Kind::Pipe, Kind::Folder, Kind::LinkToPipe,
                            Kind::LinkToFolder, Kind::LinkToFile}) {
      SCOPED_TRACE(std::string(reader.reader) + " on a " + Name(kind));
      PutInPlace(reader.path, kind);
      EXPECT_EQ(reader.read(), kind == Kind::LinkToFile && reader.linkReads);
      Restore(reader.path);
    }
  }
}

}  // namespace
}  // namespace setup
