// The DDE client against the machine's Program Manager.

#include "runtime/win32/dde.h"

#include <cstring>

#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// SetUp leaves every test with one client instance and one open conversation, and Execute and
// Request both send over that conversation. The tests then check the outcome twice, in what DDE
// answers and in the files that appear on the host.
class DdeTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->SetVersion(WindowsVersion::nt351);
    dde = std::make_unique<Dde>(*machine);
    ASSERT_EQ(dde->DdeInitialize(&instance, nullptr, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    progman = dde->DdeCreateStringHandle(instance, "PROGMAN", CP_WINANSI);
    // DDEML asks for a service and a topic; here the same string handle serves as both.
    conversation = dde->DdeConnect(instance, progman, progman, nullptr);
    // A fatal failure in SetUp keeps the test body from running, so no test works with a zero
    // conversation handle.
    ASSERT_NE(conversation, 0u);
  }
  // Executes as the installer does: the text with its zero; true when processed.
  bool Execute(const std::string& command) {
    // An execute transaction has no item or clipboard format, so both are 0. The size adds one for
    // the zero that c_str() guarantees, so even an empty command sends one byte. 7500 is the
    // timeout in milliseconds.
    dde->DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(command.c_str()),
                              static_cast<DWORD>(command.size() + 1), conversation, 0, 0, XTYP_EXECUTE, 7500,
                              nullptr);
    return dde->DdeGetLastError(instance) == DMLERR_NO_ERROR;
  }
  // Gives nullopt when the transaction yields no data, which differs from an empty string, the
  // answer for a list with nothing in it.
  std::optional<std::string> Request(const char* item) {
    const HSZ name = dde->DdeCreateStringHandle(instance, item, CP_WINANSI);
    const HDDEDATA data =
        dde->DdeClientTransaction(nullptr, 0, conversation, name, CF_TEXT, XTYP_REQUEST, 7500, nullptr);
    // Freed before the result is tested, so both ways out release the name.
    dde->DdeFreeStringHandle(instance, name);
    if (!data) return std::nullopt;
    DWORD size = 0;
    const std::uint8_t* bytes = dde->DdeAccessData(data, &size);
    // Copies up to the first zero, and must do so before the data handle is released below.
    std::string text(reinterpret_cast<const char*>(bytes));
    // The size counts the closing zero: "Kavlor, the game\r\n" has 18 characters and arrives as 19
    // bytes.
    EXPECT_EQ(size, text.size() + 1);
    dde->DdeUnaccessData(data);
    dde->DdeFreeDataHandle(data);
    return text;
  }

  std::unique_ptr<Dde> dde;
  DWORD instance = 0;
  HSZ progman = 0;
  HCONV conversation = 0;
};

TEST_F(DdeTest, TheInstallersCommandsBuildAGroupThatTheMenuShows) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  WriteFile("C:\\Program Files\\Kavlor\\kavlor", "");
  EXPECT_TRUE(Execute("[CreateGroup(\"Kavlor, the game\")]"));
  EXPECT_TRUE(Execute("[ShowGroup(\"Kavlor, the game\",1)]"));
  EXPECT_FALSE(Execute("[ReplaceItem(\"Kavlor\")]")) << "no such item yet";
  // The quotes enclose only the program, so --fast is its argument. The fields after the name are
  // the icon's path and index, an empty position of two fields, and the working folder.
  EXPECT_TRUE(
      Execute("[AddItem(\"C:\\Program Files\\Kavlor\\kavlor\" --fast,\"Kavlor\","
              "C:\\Program Files\\Kavlor\\kavlor,0,,,\"C:\\Program Files\\Kavlor\")]"));
  // Here the path has no quotes and is still one field despite its space; four empty fields stand
  // before the working folder.
  EXPECT_TRUE(
      Execute("[AddItem(C:\\Program Files\\Kavlor\\kavlor,\"Readme\",,,,,C:\\Program Files\\Kavlor)]"));
  EXPECT_EQ(Request("GROUPS"), "Kavlor, the game\r\n");
  // Asks in another case than the group was created with, so the look-up must ignore case.
  const auto description = Request("kavlor, THE game");
  ASSERT_TRUE(description);
  EXPECT_EQ(description->substr(0, description->find("\r\n")),
            "\"Kavlor, the game\",C:\\WINDOWS\\PROGMAN1.GRP,2,1");

  const std::string folder = temp / "data-home/applications/Kavlor, the game";
  const std::string entry = ReadHost(folder + "/Kavlor.desktop");
  // The drive path becomes a host path, quoted because "Program Files" holds a space, with the
  // argument left outside the quotes.
  EXPECT_NE(entry.find("Exec=\"" + (temp / "root/drive_c/Program Files/Kavlor/kavlor") + "\" --fast\n"),
            std::string::npos)
      << entry;
  EXPECT_NE(entry.find("Path=" + (temp / "root/drive_c/Program Files/Kavlor") + "\n"), std::string::npos)
      << entry;
  EXPECT_TRUE(fs::exists(folder + "/Readme.desktop"));

  // Removal as the undo engine does it: items first, then the group once it is empty.
  EXPECT_TRUE(Execute("[ReplaceItem(\"Kavlor\")]"));
  // ReplaceItem has already taken "Kavlor" out, so this removes the last item.
  EXPECT_TRUE(Execute("[DeleteItem(\"Readme\")]"));
  EXPECT_FALSE(Execute("[DeleteItem(\"Readme\")]"));
  const auto empty = Request("Kavlor, the game");
  ASSERT_TRUE(empty);
  // Skip two quotes, then two commas: the item count.
  std::size_t at = empty->find('"', empty->find('"') + 1);
  // Starting from the closing quote passes over the comma inside the group's name. That quote is
  // at 17, so the first comma found is at 18, and the next one ends the group file's path.
  at = empty->find(',', empty->find(',', at) + 1);
  EXPECT_EQ((*empty)[at + 1], '0');
  EXPECT_FALSE(fs::exists(folder + "/Kavlor.desktop"));
  EXPECT_TRUE(Execute("[DeleteGroup(\"Kavlor, the game\")]"));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(Request("GROUPS"), "");
  EXPECT_FALSE(Request("Kavlor, the game"));
  // Request frees its string handle after the failed transaction, so the error must survive that
  // call.
  EXPECT_EQ(dde->DdeGetLastError(instance), DMLERR_NOTPROCESSED);
}

TEST_F(DdeTest, GroupsLastInTheMachineAndBadCommandsAreNotProcessed) {
  // One string may carry several bracketed commands, and a plain name needs no quotes.
  EXPECT_TRUE(Execute("[CreateGroup(Games)][ShowGroup(Games,1)]"));
  const struct {
    const char* command;
  } bad[] = {{"CreateGroup(x)"},
             {"[CreateGroup(\"open)]"},
             {"[NoSuchCommand(x)]"},
             {"[ShowGroup(\"Nope\",1)]"},
             {"[AddItem()]"},
             {"[CreateGroup(x)"},
             {""}};
  for (const auto& b : bad) EXPECT_FALSE(Execute(b.command)) << b.command;
  // A second client on the same machine sees the group made through the first, so groups belong to
  // the machine and not to a Dde object. The exact list below also proves that the refused
  // commands created neither "x" nor "open".
  Dde other(*machine);
  DWORD second = 0;
  other.DdeInitialize(&second, nullptr, APPCMD_CLIENTONLY, 0);
  const HSZ name = other.DdeCreateStringHandle(second, "progman", CP_WINANSI);
  const HCONV conv = other.DdeConnect(second, name, name, nullptr);
  ASSERT_NE(conv, 0u);
  const HSZ groups = other.DdeCreateStringHandle(second, "GROUPS", CP_WINANSI);
  const HDDEDATA data =
      other.DdeClientTransaction(nullptr, 0, conv, groups, CF_TEXT, XTYP_REQUEST, 7500, nullptr);
  ASSERT_NE(data, 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(other.DdeAccessData(data, nullptr)), "Games\r\n");
}

TEST_F(DdeTest, NoProgramManagerNoConversation) {
  dde->programManagerRunning = false;
  EXPECT_EQ(dde->DdeConnect(instance, progman, progman, nullptr), 0u);
  EXPECT_EQ(dde->DdeGetLastError(instance), DMLERR_NO_CONV_ESTABLISHED);
  const HSZ other = dde->DdeCreateStringHandle(instance, "WinWord", CP_WINANSI);
  // Running again, so the next refusal can only come from the unknown service name.
  dde->programManagerRunning = true;
  EXPECT_EQ(dde->DdeConnect(instance, other, other, nullptr), 0u);
  EXPECT_EQ(dde->DdeGetLastError(instance), DMLERR_NO_CONV_ESTABLISHED);
  EXPECT_EQ(dde->DdeGetLastError(12345), DMLERR_DLL_NOT_INITIALIZED);
  EXPECT_TRUE(dde->DdeUninitialize(instance));
  EXPECT_EQ(dde->DdeClientTransaction(nullptr, 0, conversation, 0, CF_TEXT, XTYP_REQUEST, 7500, nullptr), 0u)
      << "the conversation ended with its instance";
}

}  // namespace
