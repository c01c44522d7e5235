#include "game/shell/home_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/shell/help_commands.h"
#include "tests/runtime/win32/temp_dir.h"

namespace {

const std::string kAddress = "https://kavlor.example.org/home";

class HomePageTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string page = dir / "temphtm.HTM";
  rt::Clock clock;
  rt::Random random{1};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, dir.Path()};
  rt::Form owner{env};
  rt::ScriptedShell shell;
  std::string pageWhileAsked;

  void SetUp() override {
    shell.onCall = [this](const rt::ScriptedShell::Call& call) {
      if (call.operation != "FindExecutable") return;
      std::ifstream in(call.program, std::ios::binary);
      pageWhileAsked.assign(std::istreambuf_iterator<char>(in), {});
    };
  }
};

TEST_F(HomePageTest, OpensThePageOrSaysWhyNotAndNeverLeavesTheTemporaryPage) {
  using Call = rt::ScriptedShell::Call;
  const struct {
    const char* name;
    std::optional<std::string> browser;
    bool starts;
    std::vector<Call> calls;
    std::string message;
  } cases[] = {
      {"opened",
       "  firefox %u  ",
       true,
       {{"FindExecutable", page, ""}, {"ShellExecute", "firefox %u", kAddress}},
       ""},
      {"no browser",
       std::nullopt,
       true,
       {{"FindExecutable", page, ""}},
       "Could not find a browser.\r\n\r\n" + kAddress},
      {"browser fails",
       "broken",
       false,
       {{"FindExecutable", page, ""}, {"ShellExecute", "broken", kAddress}},
       "Web Page '" + kAddress + "' not Opened"},
  };
  for (const auto& c : cases) {
    shell.calls.clear();
    messages.Clear();
    pageWhileAsked.clear();
    shell.associatedProgram = c.browser;
    shell.startSucceeds = c.starts;
    if (!c.message.empty()) messages.Answer(rt::MsgResult::Ok);
    OpenHomePage(dir.Path(), kAddress, shell, owner);

    EXPECT_EQ(shell.calls, c.calls) << c.name;
    EXPECT_EQ(pageWhileAsked, " <\\HTML>\n") << c.name;
    EXPECT_FALSE(std::filesystem::exists(page)) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(messages.Shown().empty()) << c.name;
    } else {
      ASSERT_EQ(messages.Shown().size(), 1u) << c.name;
      EXPECT_EQ(messages.Shown()[0], (rt::MessageBoxRequest{c.message, "Kavlor", rt::MsgButtons::Ok}))
          << c.name;
    }
  }
}

TEST_F(HomePageTest, TheTemporaryPageGoesEvenWhenAStepFails) {
  shell.onCall = [](const rt::ScriptedShell::Call&) { throw std::runtime_error("shell gone"); };
  EXPECT_THROW(OpenHomePage(dir.Path(), kAddress, shell, owner), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(page));
}

TEST_F(HomePageTest, AProgramFolderThatCannotBeWrittenStillOpensThePage) {
  const std::string folder = dir / "not-a-folder";
  dir.Write("not-a-folder", "a file where the folder should be");
  shell.associatedProgram = "browser";
  OpenHomePage(folder, kAddress, shell, owner);
  EXPECT_EQ(shell.calls,
            (std::vector<rt::ScriptedShell::Call>{{"FindExecutable", folder + "/temphtm.HTM", ""},
                                                  {"ShellExecute", "browser", kAddress}}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST(HelpCommandsTest, OpenTheHelpFileBesideTheProgram) {
  rt::ScriptedHelp help;
  help.succeeds = false;  // the viewer reports its own failures
  ShowHelpContents(help, "/opt/kavlor");
  ShowHelpIndex(help, "/opt/kavlor");
  EXPECT_EQ(help.calls, (std::vector<rt::ScriptedHelp::Call>{{"/opt/kavlor/Kavlor.hlp", rt::HELP_CONTENTS},
                                                             {"/opt/kavlor/Kavlor.hlp", rt::HELP_FINDER}}));
}

}  // namespace
