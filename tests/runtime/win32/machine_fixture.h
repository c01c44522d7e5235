#pragma once
// A machine in a fresh temporary root, with the desktop's data folders
// (XDG_DATA_HOME, XDG_DATA_DIRS) pointed into the same temporary folder before
// it is seeded, so nothing is ever written into the real home or menu. It is
// the default machine of the test and of the programs the test starts, as
// the desktop finds it ($XDG_DATA_HOME/kavlor-machine, a link to it) and as
// programs told KAVLOR_MACHINE do.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/win32/machine.h"
#include "tests/runtime/win32/temp_dir.h"

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(temp / "data-home");
    std::filesystem::create_directories(temp / "data-dirs");
    setenv("XDG_DATA_HOME", (temp / "data-home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (temp / "data-dirs").c_str(), 1);
    setenv("KAVLOR_MACHINE", (temp / "root").c_str(), 1);
    std::filesystem::create_directories(temp / "root");
    std::filesystem::create_directory_symlink(temp / "root", temp / "data-home/kavlor-machine");
    machine = std::make_unique<rt::Machine>(temp / "root");
  }
  void TearDown() override { unsetenv("KAVLOR_MACHINE"); }

  // The Windows path of a host path inside the temporary folder (through Z:).
  std::string Win(const std::string& hostPath) const { return *machine->ToWindowsPath(hostPath); }
  std::string Host(const std::string& windowsPath) const {
    std::string host;
    EXPECT_TRUE(machine->ToHostPath(windowsPath, host)) << windowsPath;
    return host;
  }
  std::string ReadHost(const std::string& hostPath) const {
    std::ifstream in(hostPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes a file through the machine.
  void WriteFile(const std::string& path, const std::string& content) {
    const rt::HANDLE file = machine->CreateFile(path, rt::GENERIC_WRITE, 0, rt::CREATE_ALWAYS);
    ASSERT_NE(file, rt::INVALID_HANDLE_VALUE) << path << " error " << machine->GetLastError();
    rt::DWORD written = 0;
    ASSERT_TRUE(machine->WriteFile(file, content.data(), static_cast<rt::DWORD>(content.size()), &written));
    ASSERT_TRUE(machine->CloseHandle(file));
  }

  TempDir temp;
  std::unique_ptr<rt::Machine> machine;
};
