/*
 * Checks how the home page and the help file are opened, and which address the home page has.
 * OpenHomePage writes a small temporary page, asks the shell which program opens it, starts that
 * program with the real address, and removes the page again. A scripted shell records these calls
 * in most tests; one test runs a real script through the desktop shell instead. Tests that change
 * environment variables put the old values back, as the variables belong to the whole process.
 */
#include "game/shell/home_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/shell/help_commands.h"
#include "tests/runtime/win32/temp_dir.h"

using namespace kavlor;

namespace {

const std::string kAddress = "https://kavlor.example.org/home";

class HomePageTest : public ::testing::Test {
 protected:
  // The order of these members matters: page needs dir, env refers to the clock, random and
  // messages above it, and owner is built from env.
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
      // Only the first question reads the page. A ShellExecute call names a browser command
      // instead of the page, and reading that would wipe out the text already kept.
      if (call.operation != "FindExecutable") return;
      std::ifstream in(call.program, std::ios::binary);
      pageWhileAsked.assign(std::istreambuf_iterator<char>(in), {});
    };
  }
};

TEST_F(HomePageTest, OpensThePageOrSaysWhyNotAndNeverLeavesTheTemporaryPage) {
  using Call = rt::ScriptedShell::Call;
  // Each row gives the shell's answers, then the calls and the message they must lead to. The
  // first browser has blanks around it, which must be gone when it is started. Without a browser
  // nothing is started, so starts has no effect in that row.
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
    // The rows share one fixture, so calls, messages and page text from the row before must be
    // cleared first.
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
  // This replaces the hook from SetUp, so the failure strikes while the temporary page exists and
  // must be removed on the way out of the exception.
  shell.onCall = [](const rt::ScriptedShell::Call&) { throw std::runtime_error("shell gone"); };
  EXPECT_THROW(OpenHomePage(dir.Path(), kAddress, shell, owner), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(page));
}

TEST_F(HomePageTest, AProgramFolderThatCannotBeWrittenStillOpensThePage) {
  // A plain file in the folder's place makes writing fail for any user, while permission bits
  // would not stop root.
  const std::string folder = dir / "not-a-folder";
  dir.Write("not-a-folder", "a file where the folder should be");
  shell.associatedProgram = "browser";
  OpenHomePage(folder, kAddress, shell, owner);
  EXPECT_EQ(shell.calls,
            (std::vector<rt::ScriptedShell::Call>{{"FindExecutable", folder + "/temphtm.HTM", ""},
                                                  {"ShellExecute", "browser", kAddress}}));
  EXPECT_TRUE(messages.Shown().empty());
}

// With $BROWSER set and no default browser, xdg-open would open the page with
// $BROWSER, and so does the game. The fake browser writes its argument into a
// pipe, so reading it waits exactly until the browser ran.
TEST_F(HomePageTest, WithoutADefaultBrowserThePageOpensThroughBrowser) {
  const std::string record = dir / "record";
  ASSERT_EQ(mkfifo(record.c_str(), 0600), 0);
  // The script joins its arguments with blanks and writes them as one line. Its write to the pipe
  // waits for a reader, so OpenHomePage must return without waiting for the browser to end.
  const std::string browser =
      dir.Write("bin/fake-browser", "#!/bin/sh\nprintf '%s\\n' \"$*\" > '" + record + "'\n");
  chmod(browser.c_str(), 0755);
  const char* before = std::getenv("BROWSER");
  // The value is copied because setenv may make the pointer from getenv invalid.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  // Two commands parted by a colon: the first does not exist, so the second must be tried, with
  // the address put in place of %s.
  setenv("BROWSER", ("/nonexistent/kavlor-no-browser:" + dir.Path() + "/bin/fake-browser --open=%s").c_str(),
         1);
  rt::DesktopShell desktop{[](const std::vector<std::vector<std::string>>& commands) {
                             return std::vector<std::optional<std::string>>(commands.size());  // no default
                           },
                           {}};
  OpenHomePage(dir.Path(), kAddress, desktop, owner);  // an unexpected box fails here, before the read
  // Restored before the checks, which may leave the test early.
  if (saved) {
    setenv("BROWSER", saved->c_str(), 1);
  } else {
    unsetenv("BROWSER");
  }
  EXPECT_TRUE(messages.Shown().empty());
  // Without a browser nobody writes to the pipe, and opening it for reading would wait for ever.
  if (!messages.Shown().empty()) return;
  const int in = open(record.c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  std::string got;
  char buffer[256];
  // Reads until read returns 0, which happens once the script has closed its end.
  for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
  close(in);
  EXPECT_EQ(got, "--open=" + kAddress + "\n");
}

// Without KAVLOR_HOME_PAGE the home page is the page shipped beside the
// program, opened as a local file.
TEST(HomePageAddressTest, TheShippedPageUnlessTheEnvironmentNamesAnother) {
  const char* before = std::getenv("KAVLOR_HOME_PAGE");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  unsetenv("KAVLOR_HOME_PAGE");
  EXPECT_EQ(HomePageAddress("/opt/My Games/kavlor"), "file:///opt/My%20Games/kavlor/Kavlor.html");
  // The characters %, # and ? have a meaning in an address and must be escaped; the two UTF-8
  // bytes of ä are escaped one by one, while the slashes stay.
  EXPECT_EQ(HomePageAddress("/opt/50%#?/k\xc3\xa4"), "file:///opt/50%25%23%3F/k%C3%A4/Kavlor.html");
  // An empty variable counts as not set.
  setenv("KAVLOR_HOME_PAGE", "", 1);
  EXPECT_EQ(HomePageAddress("/opt/kavlor"), "file:///opt/kavlor/Kavlor.html");
  setenv("KAVLOR_HOME_PAGE", "https://example.org/kavlor", 1);
  EXPECT_EQ(HomePageAddress("/opt/kavlor"), "https://example.org/kavlor");
  if (saved) {
    setenv("KAVLOR_HOME_PAGE", saved->c_str(), 1);
  } else {
    unsetenv("KAVLOR_HOME_PAGE");
  }
}

TEST(HomePageAddressTest, ThePageLiesBesideTheProgramWithItsVersion) {
  std::ifstream in(std::string(KAVLOR_BUILD_DIR) + "/" + kHomePageFile);
  ASSERT_TRUE(in) << "the build puts the page beside the program";
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  // KAVLOR_VERSION is joined to the text at compile time, so the page must carry the version this
  // test was built with.
  EXPECT_NE(page.find("Version " KAVLOR_VERSION), std::string::npos);
  for (const char* part : {"The rules in brief", "Licence", "Kavlor.hlp", "Help, Contents"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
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
