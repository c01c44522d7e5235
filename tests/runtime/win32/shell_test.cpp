/*
 * Covers two layers: the functions that read desktop entries and turn an Exec line into an
 * argument list, and DesktopShell, which picks the Exec line for a file. The shell gets its facts
 * from outside queries, so its tests swap in a runner that answers from a table and logs what was
 * asked. What FindExecutable writes to `program` is itself an Exec line, which ExecArguments then
 * splits and fills with the address. The last tests start real processes to check time-outs and
 * failures to start.
 */
#include "runtime/win32/shell.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "runtime/win32/desktop_entry.h"
#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

using Args = std::vector<std::string>;

// The address carries a blank, quotes, `;` and `$(id)`, so a split or an expansion anywhere would
// change the expected list. A field code takes the address in place, even inside a word as in
// `--url=%u`; a line without one gets it appended, as "chromium" shows. `%i`, `%c` and `%k`
// vanish, and `%%` becomes a single percent sign.
TEST(DesktopEntryTest, ExecLinesBecomeArgumentsWithTheAddressAsOne) {
  const std::string address = "https://example.org/a b?q=1;rm -rf ~&x=$(id)`id`\"'";
  const struct {
    const char* exec;
    Args expected;
  } cases[] = {
      {"firefox %u", {"firefox", address}},
      {"chromium", {"chromium", address}},
      {"\"/opt/My Browser/run\" --new-window %U", {"/opt/My Browser/run", "--new-window", address}},
      {"browser --url=%u", {"browser", "--url=" + address}},
      {"env \"A=\\\"x\\\"\" b %i %c %k %f", {"env", "A=\"x\"", "b", address}},
      {"run 100%% \"50%% off\" %u", {"run", "100%", "50% off", address}},
      {"  spaced   out  ", {"spaced", "out", address}},
  };
  for (const auto& c : cases) {
    const auto args = ExecArguments(c.exec, address);
    ASSERT_TRUE(args) << c.exec;
    EXPECT_EQ(*args, c.expected) << c.exec;
  }
  // A line that yields no program name has no argument list at all: blank text, an open quote, a
  // backslash with nothing after it, or an empty quoted name.
  for (const char* bad : {"", "   ", "\"unclosed %u", "trailing\\", "\"\" %u"})
    EXPECT_FALSE(ExecArguments(bad, address)) << bad;
}

TEST(DesktopEntryTest, ExecComesFromTheDesktopEntryGroupOnly) {
  // Exec of another group and the localised `Exec[de]` are passed over. Blanks around the key and
  // value and the carriage return are cut, `\s` turns into a blank, and `%u` stays for
  // ExecArguments to fill.
  EXPECT_EQ(DesktopEntryExecFromText("# comment\n[Desktop Action new]\nExec=wrong\n[Desktop Entry]\n"
                                     "Name=Browser\nExec[de]=falsch\n  Exec = my\\sbrowser %u \r\n"),
            "my browser %u");
  EXPECT_FALSE(DesktopEntryExecFromText("[Desktop Entry]\nName=No exec\n"));
  EXPECT_FALSE(DesktopEntryExecFromText("Exec=outside any group\n"));
}

TEST(DesktopEntryTest, EntriesAreFoundInTheFirstFolderThatHasThem) {
  TempDir dir;
  const std::string home = dir / "home", system = dir / "system";
  dir.Write("home/applications/web.desktop", "[Desktop Entry]\nExec=home-web\n");
  dir.Write("system/applications/web.desktop", "[Desktop Entry]\nExec=system-web\n");
  dir.Write("system/applications/kde/browser.desktop", "[Desktop Entry]\nExec=kde-browser\n");
  const std::vector<std::string> dirs = {home + "/applications", system + "/applications"};

  EXPECT_EQ(FindDesktopEntry("web.desktop", dirs), home + "/applications/web.desktop");
  // The dash stands for a subfolder: kde-browser.desktop is found as kde/browser.desktop.
  EXPECT_EQ(FindDesktopEntry("kde-browser.desktop", dirs), system + "/applications/kde/browser.desktop");
  EXPECT_FALSE(FindDesktopEntry("none.desktop", dirs));
  // This path would lead to a file that exists, so the refusal comes from the name's form and not
  // from a missing file.
  EXPECT_FALSE(FindDesktopEntry("../applications/web.desktop", dirs));
}

// The shell asks xdg tools, the queries of one step at once; the runner here
// answers from a table.
class DesktopShellTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::map<Args, std::string> answers;
  std::vector<Args> asked;
  // `dir` must be declared before `shell`, whose initialiser already uses it for the applications
  // folder.
  DesktopShell shell{
      [this](const std::vector<Args>& commands) {
        std::vector<std::optional<std::string>> answered;
        for (const Args& argv : commands) {
          asked.push_back(argv);
          const auto it = answers.find(argv);
          // One answer for each command, in the order given; a command the table lacks answers
          // nothing, like a query that failed.
          answered.push_back(it == answers.end() ? std::nullopt : std::optional<std::string>(it->second));
        }
        return answered;
      },
      {dir / "applications"}};
  const Args settings = {"xdg-settings", "get", "default-web-browser"};
  const Args http = {"xdg-mime", "query", "default", "x-scheme-handler/http"};
  const Args html = {"xdg-mime", "query", "default", "text/html"};
};

TEST_F(DesktopShellTest, AWebPageOpensWithTheDefaultBrowser) {
  dir.Write("applications/browser.desktop", "[Desktop Entry]\nExec=\"/opt/web browser\" %u\n");
  answers[settings] = "browser.desktop\n";
  std::string program;
  ASSERT_TRUE(shell.FindExecutable("/nowhere/temphtm.HTM", program)) << "a page is known by its name";
  EXPECT_EQ(program, "\"/opt/web browser\" %u");
  // All three are asked even though the first one settles it, because they go out as one step.
  EXPECT_EQ(asked, (std::vector<Args>{settings, http, html}));

  // Without a default browser, the desktop's handlers of web addresses and pages.
  answers.erase(settings);
  // The http handler names an entry that isn't in the folder, so the choice falls to the html
  // answer, and there to the first name of its list.
  answers[http] = "gone.desktop\n";
  answers[html] = "browser.desktop;other.desktop\n";
  asked.clear();
  ASSERT_TRUE(shell.FindExecutable("page.html", program));
  EXPECT_EQ(asked, (std::vector<Args>{settings, http, html}));

  answers.clear();
  EXPECT_FALSE(shell.FindExecutable("page.html", program));
}

// Sets an environment variable for one test and puts back what it was.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // An unset variable leaves `old_` empty, so the destructor removes it again instead of setting
    // it to empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object.
  const char* name_;
  std::optional<std::string> old_;
};

// $BROWSER is a list parted by colons and tried in order: missing programs, the non-executable
// `plain` and empty items are skipped until `web` fits. `%s` takes the address, while quotes,
// backslashes and a lone `%` count as plain characters.
TEST_F(DesktopShellTest, WithoutADefaultBrowserAWebPageGoesToBrowserAsXdgOpenSends) {
  const std::string web = dir.Write("bin/web", "#!/bin/sh\n");
  chmod(web.c_str(), 0755);
  const std::string plain = dir.Write("bin/plain", "not a program");
  const std::string address = "https://example.org/a b";
  const struct {
    std::optional<std::string> browser;
    std::optional<Args> started;  // nothing: no browser found
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {web, Args{web, address}},
      {web + " --new-window %s", Args{web, "--new-window", address}},
      {web + " --url=%s --quote=\"x\\y\" 100%", Args{web, "--url=" + address, "--quote=\"x\\y\"", "100%"}},
      {"/nonexistent/kavlor-no-browser:" + plain + "::" + web, Args{web, address}},
      {"kavlor-no-such-browser:sh -c", Args{"sh", "-c", address}},
      {"/nonexistent/kavlor-no-browser", std::nullopt},
  };
  ScopedEnv browser("BROWSER", std::nullopt);
  for (const auto& c : cases) {
    browser.Set(c.browser);
    std::string program;
    const bool found = shell.FindExecutable("temphtm.HTM", program);
    ASSERT_EQ(found, c.started.has_value()) << c.browser.value_or("(unset)") << ": " << program;
    if (found) {
      // Compared after splitting, so the test fixes the arguments that result and not how
      // `program` quotes them.
      EXPECT_EQ(ExecArguments(program, address), c.started) << program;
    }
  }

  browser.Set(web);
  std::string program;
  answers[{"xdg-mime", "query", "filetype", dir / "notes.txt"}] = "text/plain\n";
  EXPECT_FALSE(shell.FindExecutable(dir / "notes.txt", program)) << "only web pages go to $BROWSER";
  dir.Write("applications/browser.desktop", "[Desktop Entry]\nExec=default-browser %u\n");
  answers[settings] = "browser.desktop\n";
  ASSERT_TRUE(shell.FindExecutable("page.html", program));
  EXPECT_EQ(program, "default-browser %u") << "the default browser comes first";
}

TEST_F(DesktopShellTest, OtherFilesGoByTheirType) {
  dir.Write("applications/viewer.desktop", "[Desktop Entry]\nExec=viewer %f\n");
  const std::string file = dir / "notes.txt";
  answers[{"xdg-mime", "query", "filetype", file}] = "text/plain\n";
  answers[{"xdg-mime", "query", "default", "text/plain"}] = "viewer.desktop\n";
  std::string program;
  ASSERT_TRUE(shell.FindExecutable(file, program));
  EXPECT_EQ(program, "viewer %f");
  EXPECT_FALSE(shell.FindExecutable(dir / "unknown.bin", program));
}

// A query that hangs is given up after the time-out, with all it started;
// the others of its step still answer.
TEST(ShellTest, QueriesRunAtOnceAndASlowOneIsCutOff) {
  const std::vector<std::optional<std::string>> answers =
      RunAllAndRead({{"sleep", "infinity"},
                     {"printf", "quick"},
                     {"sh", "-c", "sleep infinity & echo started"},
                     {"/nonexistent/kavlor-no-tool"}},
                    std::chrono::milliseconds(1500));
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_FALSE(answers[0]);
  EXPECT_EQ(answers[1], "quick");
  // The background sleep inherits the output pipe, so waiting for the pipe to close would last
  // until the time-out.
  EXPECT_EQ(answers[2], "started\n") << "what it left running does not hold the answer back";
  EXPECT_FALSE(answers[3]);
}

TEST(ShellTest, AProgramThatCannotStartIsReported) {
  DesktopShell shell;
  EXPECT_FALSE(shell.ShellExecute("/nonexistent/kavlor-no-browser %u", "https://example.org/"));
  EXPECT_FALSE(shell.ShellExecute("\"unclosed", "https://example.org/"));
  EXPECT_FALSE(shell.StartProgram("/nonexistent/MSINFO32.EXE"));
  EXPECT_FALSE(RunAndRead({"/nonexistent/kavlor-no-tool"}));
  // printf repeats its format for each argument, so the bars show where one ends: the blank and
  // the semicolon split nothing.
  EXPECT_EQ(RunAndRead({"printf", "%s|", "one arg; not split", "two"}), "one arg; not split|two|");
  EXPECT_FALSE(RunAndRead({"false"})) << "a query that fails answers nothing";
}

}  // namespace
}  // namespace rt
