// kavlor-machine as a user runs it: commands, the export, errors and exit codes.

#include <stdio.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/runtime/win32/machine_fixture.h"
#include "tools/machine/export.h"

namespace {

using namespace rt;

// Each test shares the fixture's machine with the tool by taking turns: Run closes it, lets the
// tool work on the same folder, then opens it anew. References taken from the old machine, such as
// its registry, must not be used after Run.
class MachineToolTest : public MachineTest {
 protected:
  // Runs the tool on this test's machine; gives its exit status and output.
  int Run(const std::string& arguments, std::string& output) {
    machine.reset();  // the tool opens the machine itself
    // The arguments reach the shell unquoted, so "version nt351" becomes two words and "" none at
    // all. Error text is folded into the output so tests can look for messages there.
    const std::string command =
        std::string(KAVLOR_MACHINE_TOOL) + " --machine '" + (temp / "root") + "' " + arguments + " 2>&1";
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    machine = std::make_unique<Machine>(temp / "root");
    // A tool ended by a signal gives -1, which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(MachineToolTest, CommandsChangeTheProfileAndBadArgumentsExitWithTwo) {
  std::string out;
  EXPECT_EQ(Run("show", out), 0);
  EXPECT_NE(out.find("C:  fixed  \"KAVLOR\"  " + (temp / "root/drive_c")), std::string::npos) << out;
  EXPECT_EQ(Run("version nt351", out), 0);
  EXPECT_EQ(machine->Version(), WindowsVersion::nt351);
  EXPECT_EQ(Run("admin no", out), 0);
  EXPECT_FALSE(machine->IsAdmin());
  for (const char* bad :
       {"", "version", "version xp", "admin maybe", "frobnicate", "show extra", "--bogus show"})
    EXPECT_EQ(Run(bad, out), 2) << bad << ": " << out;
  EXPECT_EQ(Run("--help", out), 0);
  EXPECT_NE(out.find("restart"), std::string::npos);
}

TEST_F(MachineToolTest, RestartAppliesThePendingMoves) {
  WriteFile("C:\\new.tmp", "new");
  // The delay flag leaves the move waiting, so "pending" can list it before "restart" carries it
  // out.
  ASSERT_TRUE(machine->MoveFileEx("C:\\new.tmp", "C:\\game.exe",
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT));
  std::string out;
  EXPECT_EQ(Run("pending", out), 0);
  EXPECT_EQ(out, "C:\\new.tmp -> C:\\game.exe\n");
  EXPECT_EQ(Run("restart", out), 0);
  EXPECT_EQ(out, "Restarted; 1 pending move applied.\n");
  EXPECT_EQ(ReadHost(temp / "root/drive_c/game.exe"), "new");
  // Run destroys this object before the tool starts, so the setting has to last in the machine's
  // folder to reach it.
  machine->SetRestartFails(true);
  EXPECT_EQ(Run("restart", out), 1);
  EXPECT_NE(out.find("A required privilege is not held by the client."), std::string::npos) << out;
}

TEST_F(MachineToolTest, TheExportIsOneSortedDocument) {
  Registry& reg = machine->registry();
  HKey key{};
  ASSERT_EQ(reg.CreateKey(HKEY_LOCAL_MACHINE, "Software\\Kavlor\\Empty", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  // The parent comes second so that key ends up on it; the values below go there and Empty stays
  // without any.
  ASSERT_EQ(reg.CreateKey(HKEY_LOCAL_MACHINE, "Software\\Kavlor", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  reg.SetString(key, "", "default");
  reg.SetString(key, "Path", "%WINDIR%\\x", REG_EXPAND_SZ);
  // 258 is 0x102, so a mix-up of byte order would show where a value below 256 in one byte might
  // pass.
  reg.SetDword(key, "Count", 258);
  const std::uint8_t bytes[] = {0x00, 0xAB, 0x10};
  reg.SetValue(key, "Blob", REG_BINARY, bytes);
  // Each string ends with a zero and one more zero ends the list, so these six bytes read as "a"
  // and "bc".
  const std::uint8_t multi[] = {'a', 0, 'b', 'c', 0, 0};
  reg.SetValue(key, "Multi", REG_MULTI_SZ, multi);
  std::string out;
  ASSERT_EQ(Run("export", out), 0);
  const nlohmann::json doc = nlohmann::json::parse(out);
  EXPECT_EQ(doc["registry"]["HKEY_LOCAL_MACHINE\\Software\\Kavlor"], nlohmann::json::parse(R"({
      "": {"type": "REG_SZ", "data": "default"},
      "Blob": {"type": "REG_BINARY", "data": "00ab10"},
      "Count": {"type": "REG_DWORD", "data": 258},
      "Multi": {"type": "REG_MULTI_SZ", "data": ["a", "bc"]},
      "Path": {"type": "REG_EXPAND_SZ", "data": "%WINDIR%\\x"}})"));
  EXPECT_EQ(doc["registry"]["HKEY_LOCAL_MACHINE\\Software\\Kavlor\\Empty"], nlohmann::json::object());
  EXPECT_EQ(doc["profile"]["version"], "nt4");
  EXPECT_EQ(doc["drives"][0]["letter"], "C:");
  EXPECT_EQ(doc["pending"], nlohmann::json::array());
  std::string again;
  Run("export", again);
  EXPECT_EQ(out, again) << "two exports of one machine compare equal";
}

}  // namespace
