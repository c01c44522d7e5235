#pragma once
// A machine with one drive of every kind for the drive and folder controls
// and the dialogs built on them, and a headless environment to show them in.
//
//   A:  removable, no disk          E:  CD-ROM "Kavlor_1"
//   C:  fixed "KAVLOR" (seeded)     F:  CD-ROM, no disk (label unreadable)
//   D:  fixed "GAMES", folders      M:  remote without a connection name, "SHARE"
//       Games\Kavlor\{Help,Maps,saves}, Games\Alpha, Games\zeta, DISK2
//   N:  remote \\srv\Games          R:  RAM disk "RAMDRIVE"

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/win32/machine.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup::test {

class FileControlsTest : public MachineTest, protected kit::Headless<> {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine.reset();
    namespace fs = std::filesystem;
    for (const char* folder : {"d/Games/Kavlor/Maps", "d/Games/Kavlor/saves", "d/Games/Kavlor/Help",
                               "d/Games/Alpha", "d/Games/zeta", "d/DISK2", "cd/SETUP", "share", "ram"})
      fs::create_directories(temp / folder);
    std::ofstream(temp / "d/Games/Kavlor/readme.txt") << "not a folder";
    std::ofstream(temp / "d/DISK2/SETUP.2") << "disk two";
    std::ofstream(temp / "root/drives.ini") << "[A:]\r\nPath=" << temp / "floppy"
                                            << "\r\nType=removable\r\n"
                                            << "[C:]\r\nPath=drive_c\r\nLabel=KAVLOR\r\n"
                                            << "[D:]\r\nPath=" << temp / "d"
                                            << "\r\nLabel=GAMES\r\n"
                                            << "[E:]\r\nPath=" << temp / "cd"
                                            << "\r\nType=cdrom\r\nLabel=Kavlor_1\r\n"
                                            << "[F:]\r\nPath=" << temp / "no-cd"
                                            << "\r\nType=cdrom\r\nLabel=GONE\r\n"
                                            << "[M:]\r\nPath=" << temp / "share"
                                            << "\r\nType=remote\r\nLabel=SHARE\r\n"
                                            << "[N:]\r\nPath=" << temp / "share"
                                            << "\r\nType=remote\r\nNetwork=\\\\srv\\Games\r\n"
                                            << "[R:]\r\nPath=" << temp / "ram"
                                            << "\r\nType=ramdisk\r\nLabel=RAMDRIVE\r\n";
    machine = std::make_unique<rt::Machine>(temp / "root");
  }
};

}  // namespace setup::test
