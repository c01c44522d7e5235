/*
 * Drives the about box against a registry store kept in a temporary folder, with a scripted shell
 * and scripted message boxes recording what the form asks for. The tests first write values
 * through a separate store object, then call the form, which looks the values up at that moment
 * and not when it is built. A lookup ends in one program start or in one message box. GetKeyValue
 * is also tested alone, on value types and on failures. The last test covers AboutBox, which hands
 * out the form and presents a new one after the old is closed.
 */
#include "game/shell/about.h"

#include <gtest/gtest.h>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "tests/runtime/win32/temp_dir.h"

using namespace kavlor;

namespace {

const std::string kUnavailable = "System Information Is Unavailable At This Time";

// Members are built in the order they are declared, and later ones take earlier ones as arguments:
// storePath needs dir, env needs the clock, random source, messages and dir, and about needs env,
// shell and storePath. Moving a member up past one it uses would hand over an object not yet
// built.
class AboutTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string storePath = dir / "registry.db";
  rt::Clock clock;
  rt::Random random{1};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, dir.Path()};
  rt::ScriptedShell shell;
  frmAbout about{env, {shell, storePath}};

  // Writes values under HKEY_LOCAL_MACHINE\key through a store of its own.
  void SetValue(const std::string& key, const std::string& name, std::uint32_t type,
                std::vector<std::uint8_t> data) {
    // The store is local to this helper, so it is gone before the code under test opens the same
    // path.
    rt::Registry registry(storePath);
    rt::HKey handle{};
    // A failed ASSERT leaves only this helper, not the test that called it. The failure is
    // recorded, but the test runs on without the value.
    ASSERT_EQ(registry.CreateKey(rt::HKEY_LOCAL_MACHINE, key, rt::KEY_ALL_ACCESS, handle), rt::ERROR_SUCCESS);
    ASSERT_EQ(registry.SetValue(handle, name, type, data), rt::ERROR_SUCCESS);
  }
  // Stores the text with its ending zero as part of the data, so a text of n characters takes n +
  // 1 bytes.
  void SetString(const std::string& key, const std::string& name, const std::string& text) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    SetValue(key, name, rt::REG_SZ, data);
  }
  // Expects exactly one box since the messages were last cleared, so a test that goes on to
  // another lookup calls Clear first. The size is asserted before entry 0 is read.
  void ExpectUnavailable() {
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0], (rt::MessageBoxRequest{kUnavailable, "Kavlor", rt::MsgButtons::Ok}));
  }
};

TEST_F(AboutTest, ShowsTitleVersionAndClosesOnOk) {
  about.Show();
  EXPECT_EQ(about.caption, "About Kavlor");
  EXPECT_EQ(about.lblTitle.caption, "Kavlor");
  EXPECT_EQ(about.lblVersion.caption, "Version 1.0.2");
  EXPECT_EQ(about.cmdSysInfo.caption, "&System Info...");
  EXPECT_TRUE(about.cmdOK.isDefault && about.cmdOK.isCancel);

  const rt::Bitmap image = rt::RenderForm(about);
  rt::SavePng(image, KAVLOR_TEST_OUTPUT_DIR "/about.png");
  about.cmdOK.Press();
  EXPECT_TRUE(about.Closed());
}

TEST_F(AboutTest, KeyValuesReadAsText) {
  // "Mixed" shows how the number departs from the stored one: the bytes 04 03 02 01 give the
  // digits 1, 2, 3, 4 and so 0x1234 = 4660, where an ordinary reading would be 0x01020304 =
  // 16909060. Only when no byte lacks its leading digit, as in "Long", do the two readings agree.
  // Types other than text and DWORD still count as found but give an empty text.
  const std::string key = "SOFTWARE\\Test";
  const struct {
    const char* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    std::string expected;
  } cases[] = {
      {"Text", rt::REG_SZ, {'C', ':', '\\', 'x', 0}, "C:\\x"},
      {"Unended", rt::REG_SZ, {'a', 'b'}, "ab"},
      {"Empty", rt::REG_SZ, {0}, ""},
      // The bytes last to first in hexadecimal, each without a leading zero,
      // read as a number: 16-bit values are signed.
      {"Sixteen", rt::REG_DWORD, {0x10, 0, 0, 0}, "16"},           // "&h0010"
      {"Zero", rt::REG_DWORD, {0, 0, 0, 0}, "0"},                  // "&h000"
      {"Mixed", rt::REG_DWORD, {0x04, 0x03, 0x02, 0x01}, "4660"},  // "&h1234"
      {"Long", rt::REG_DWORD, {0x78, 0x56, 0x34, 0x12}, "305419896"},
      {"Signed16", rt::REG_DWORD, {0, 0, 0, 0x08}, "-32768"},     // "&h8000"
      {"Word", rt::REG_DWORD, {0xFF, 0xFF, 0, 0}, "-1"},          // "&h0FFFF"
      {"Wide", rt::REG_DWORD, {0x10, 0x32, 0x54, 0}, "5517840"},  // "&h543210"
      {"AllOnes", rt::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
      {"Expand", rt::REG_EXPAND_SZ, {'%', 'X', '%', 0}, ""},
      {"Binary", rt::REG_BINARY, {1, 2}, ""},
  };
  for (const auto& c : cases) SetValue(key, c.name, c.type, c.data);
  // Read-only access suffices: the store is opened read-only.
  rt::Registry registry(storePath, rt::RegistryMode::ReadOnly);
  for (const auto& c : cases) {
    // Starting from a non-empty text proves that the call overwrites it, even in the rows that
    // expect an empty result.
    std::string value = "stale";
    EXPECT_TRUE(GetKeyValue(registry, rt::HKEY_LOCAL_MACHINE, key, c.name, value)) << c.name;
    EXPECT_EQ(value, c.expected) << c.name;
  }

  SetString(key, "Huge", std::string(1024, 'h'));  // with its zero, one byte past the buffer
  rt::Registry again(storePath, rt::RegistryMode::ReadOnly);
  // A value too long for the buffer, a missing name and a missing key fail alike: the result is
  // false and the old text is emptied, not left in place.
  for (const auto& [keyName, name] : {std::pair{key, "Huge"}, {key, "Missing"}, {"SOFTWARE\\None", "Text"}}) {
    std::string value = "stale";
    EXPECT_FALSE(GetKeyValue(again, rt::HKEY_LOCAL_MACHINE, keyName, name, value)) << name;
    EXPECT_EQ(value, "");
  }
}

TEST_F(AboutTest, SystemInfoStartsTheToolNamedInTheRegistry) {
  // This path is started just as it is stored. No file is created there, so this branch doesn't
  // depend on the file being present, unlike the tools folder one.
  SetString("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "/opt/tools/sysinfo");
  about.StartSysInfo();
  EXPECT_EQ(shell.calls, (std::vector<rt::ScriptedShell::Call>{{"StartProgram", "/opt/tools/sysinfo", ""}}));
  EXPECT_TRUE(messages.Shown().empty());

  shell.startSucceeds = false;
  // The answer is queued before the press because the box comes up, and needs its answer, while
  // Press is still running.
  messages.Answer(rt::MsgResult::Ok);
  about.cmdSysInfo.Press();
  ExpectUnavailable();
}

TEST_F(AboutTest, SystemInfoFromTheToolsFolderOnlyWhenTheFileIsThere) {
  const std::string tools = dir / "tools";
  SetString("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", tools);
  messages.Answer(rt::MsgResult::Ok);
  // The registry names the folder, but it holds no program yet, so the shell isn't called at all
  // and the box appears instead.
  about.StartSysInfo();
  ExpectUnavailable();
  EXPECT_TRUE(shell.calls.empty());

  messages.Clear();
  // An empty file is enough, since only its presence decides. The program name is joined to the
  // folder with a forward slash.
  dir.Write("tools/MSINFO32.EXE", "");
  about.StartSysInfo();
  EXPECT_EQ(shell.calls,
            (std::vector<rt::ScriptedShell::Call>{{"StartProgram", tools + "/MSINFO32.EXE", ""}}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AboutTest, SystemInfoIsUnavailableWithoutAStoreOrWithADamagedOne) {
  messages.Answer(rt::MsgResult::Ok);
  about.StartSysInfo();
  ExpectUnavailable();
  EXPECT_FALSE(std::filesystem::exists(storePath)) << "looking never makes a store";

  messages.Clear();
  // A file of 5000 equal bytes stands where the store should be. The damage must end in the same
  // message as a missing store, with no exception reaching the caller.
  dir.Write("registry.db", std::string(5000, '\x01'));
  messages.Answer(rt::MsgResult::Ok);
  about.StartSysInfo();
  ExpectUnavailable();
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(AboutTest, TheAboutBoxIsOneAtATimeAndMadeAnewOnceClosed) {
  AboutBox box(env, {shell, storePath});
  std::vector<rt::Form*> windows;
  // Called once for each form that is newly put on screen, so the length of windows counts the
  // forms made. The empty pointer returned means that no real window is held.
  box.present = [&](rt::Form& form) {
    windows.push_back(&form);
    return std::shared_ptr<void>();
  };
  frmAbout& first = box.Show();
  EXPECT_TRUE(first.visible);
  // While the first form is open, Show gives back the same object and presents nothing, which is
  // why two windows are counted at the end and not three.
  EXPECT_EQ(&box.Show(), &first);
  first.cmdOK.Press();
  frmAbout& second = box.Show();
  EXPECT_FALSE(second.Closed());
  EXPECT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows.back(), &second);
}

}  // namespace
