// Kavlor's own medium, the whole road: installed from the two-disk medium
// (DISK2 found beside DISK1) or the single file, unattended or through
// Setup's windows driven by the headless console; the installed game plays a
// war from where Setup put it, its menu entries are valid, and the
// uninstaller named in the registry takes everything away again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/win32/desktop_entry.h"
#include "runtime/win32/process.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tests/setup/x_server.h"

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }
const std::string kMedia = KAVLOR_MEDIA;
const std::string kSetup = Quoted(kMedia + "/DISK1/kavlor-setup");

class RoadTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    before = Snapshot();
  }

  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }
  int Run(const std::string& command) {
    const int status = std::system((command + " >>" + Quoted(temp / "log.txt") + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() { return ReadHost(temp / "log.txt"); }
  // Runs a program with these arguments, without a shell, as a desktop runs a menu entry.
  int Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = temp / "log.txt";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The arguments of a menu entry's Exec line, as the desktop makes them.
  static std::vector<std::string> MenuEntry(const std::string& file) {
    const auto exec = rt::DesktopEntryExec(file);
    EXPECT_TRUE(exec) << file;
    auto args = exec ? rt::ExecArguments(*exec, "") : std::nullopt;
    EXPECT_TRUE(args) << *exec;
    if (!args) return {};
    args->pop_back();  // no document given
    return *args;
  }

  // Starts the menu entry "Kavlor Uninstall" in a window of its own, as the
  // desktop does, and answers its question with `key` (Return: Yes, the
  // default; Escape: No) and its report with Return. The exit status.
  int UninstallFromTheMenu(const std::string& entry, const char* key, const std::string& screenshot = "") {
    const XServer x;
    const pid_t uninstaller = x.Start(MenuEntry(entry), temp / "log.txt");
    const std::string question = x.Window("Uninstall");
    if (!screenshot.empty()) x.Screenshot(KAVLOR_TEST_OUTPUT_DIR "/" + screenshot + "_question.png");
    EXPECT_TRUE(x.Key(question, key)) << "no question came";
    if (std::string(key) == "Return") {
      const std::string report = x.Window("Uninstall", question);
      if (!screenshot.empty()) x.Screenshot(KAVLOR_TEST_OUTPUT_DIR "/" + screenshot + "_report.png");
      EXPECT_TRUE(x.Key(report, "Return")) << "no report came";
    }
    return WaitForExit(uninstaller);
  }

  // The UninstallString of the n-th installation of Kavlor 1.0.2.
  static std::vector<std::string> UninstallCommand(rt::Machine& on, int n = 1) {
    rt::HKey key{};
    EXPECT_EQ(
        on.registry().OpenKey(
            rt::HKEY_LOCAL_MACHINE,
            "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is" + std::to_string(n),
            rt::KEY_READ, key),
        rt::ERROR_SUCCESS);
    rt::RegValue value;
    EXPECT_EQ(on.registry().QueryValue(key, "UninstallString", value), rt::ERROR_SUCCESS);
    on.registry().CloseKey(key);
    return rt::SplitCommandLine(std::string(value.data.begin(), value.data.end()).c_str());
  }
  std::vector<std::string> UninstallCommand(int n = 1) { return UninstallCommand(*machine, n); }
  // Runs the UninstallString of another machine's installation, silently.
  void UninstallThere(rt::Machine& there) {
    std::vector<std::string> command = UninstallCommand(there);
    ASSERT_FALSE(command.empty());
    ASSERT_TRUE(there.ToHostPath(command[0], command[0]));
    command.insert(command.begin() + 1, "--silent");
    EXPECT_EQ(Spawn(command), 0) << Log();
  }
  void Uninstall(int n = 1) {
    const std::vector<std::string> uninstall = UninstallCommand(n);
    ASSERT_EQ(uninstall.size(), 4u);
    std::string command = Quoted(Host(uninstall[0])) + " --silent";
    for (std::size_t i = 1; i < uninstall.size(); ++i) command += " " + Quoted(uninstall[i]);
    EXPECT_EQ(Run(command), 0) << Log();
  }

  // The installed game plays, its menu entries are valid, and the uninstaller
  // leaves the machine as it was before the installation.
  void PlayAndUninstall() {
    const std::string app = Host("C:\\Program Files\\Kavlor");
    EXPECT_EQ(Run(Quoted(app + "/kavlor") + " --autoplay --wars 1 --seed 1"), 0) << Log();
    const std::string menu = temp / "data-dirs/applications/Kavlor";
    for (const char* entry : {"Kavlor.desktop", "Kavlor Help.desktop", "Kavlor Uninstall.desktop"})
      EXPECT_EQ(Run("desktop-file-validate " + Quoted(menu + "/" + entry)), 0) << Log();
    const std::string game = ReadHost(menu + "/Kavlor.desktop");
    EXPECT_NE(game.find("Exec=\"" + app + "/kavlor\""), std::string::npos) << game;
    // Filed under Games, not Other, by the categories the medium gives.
    EXPECT_NE(game.find("\nCategories=Game;StrategyGame;\n"), std::string::npos) << game;
    Uninstall();
    EXPECT_EQ(Snapshot(), before) << Log();
  }

  // The console's `state` answers in the log; every line must be JSON and none an error.
  std::vector<nlohmann::json> ConsoleStates() {
    std::vector<nlohmann::json> states;
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(answer.is_discarded()) << line;
      EXPECT_FALSE(answer.contains("error")) << line;
      if (answer.contains("installStep")) states.push_back(answer);
    }
    return states;
  }

  std::string before;
};

TEST_F(RoadTest, FromTheTwoDiskMediumToPlayingAndBackLeavesNothingBehind) {
  ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
  PlayAndUninstall();
}

TEST_F(RoadTest, TheSingleFileAloneInstallsTheSame) {
  // Downloaded alone into an empty folder, with no Setup on the PATH: the
  // file is Setup itself, and unpacks nothing anywhere.
  std::filesystem::create_directories(temp / "download");
  std::filesystem::create_directories(temp / "tmp");
  const std::string alone = temp / "download/kavlor-setup-1.0.2.run";
  std::filesystem::copy_file(kMedia + "/kavlor-setup-1.0.2.run", alone);
  const std::string env = "PATH=/usr/bin:/bin TMPDIR=" + Quoted(temp / "tmp") + " ";
  ASSERT_EQ(Run(env + Quoted(alone) + " --silent"), 0) << Log();
  EXPECT_NE(Log().find("Kavlor 1.0.2 is installed"), std::string::npos) << Log();
  EXPECT_TRUE(std::filesystem::is_empty(temp / "tmp"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "download"), {}), 1);
  PlayAndUninstall();
}

TEST_F(RoadTest, ADamagedSingleFileIsCorruptedAndInstallsNothing) {
  const std::string whole = kMedia + "/kavlor-setup-1.0.2.run";
  const std::uintmax_t size = std::filesystem::file_size(whole);
  const std::uintmax_t script = std::filesystem::file_size(kMedia + "/DISK1/kavlor-setup");
  struct Case {
    const char* what;
    std::uintmax_t cutTo;  // the file's length, or
    std::uintmax_t flip;   // a byte of it changed
  };
  const Case cases[] = {
      {"a download cut short", size - 4096, 0},
      {"cut short behind the program", script + 100, 0},
      {"cut inside the program, behind what the system loads", script - 1, 0},
      {"a byte of the script's header changed", size, script + 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string damaged = temp / "damaged.run";
    std::filesystem::copy_file(whole, damaged, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(damaged, c.cutTo);
    if (c.flip != 0) {
      std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
      file.seekg(static_cast<std::streamoff>(c.flip));
      const char byte = static_cast<char>(file.get() ^ 0x55);
      file.seekp(static_cast<std::streamoff>(c.flip));
      file.put(byte);
    }
    std::filesystem::remove(temp / "log.txt");
    EXPECT_EQ(Run(Quoted(damaged) + " --silent"), 1) << Log();
    EXPECT_NE(Log().find("The setup files are corrupted. Please obtain a new copy of the program."),
              std::string::npos)
        << Log();
    std::filesystem::remove(damaged);
    EXPECT_EQ(Snapshot(), before);
  }
}

// Nobody reads what Setup says (a closed pipe, as behind `| head -1` or a
// terminal gone): every write fails, and the installation still ends whole,
// told in its log, and stays installed.
TEST_F(RoadTest, AnInstallationNobodyListensToEndsWholeAndSaysSoInItsLog) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const std::string setup = kMedia + "/DISK1/kavlor-setup", log = temp / "setup.log";
  const char* argv[] = {setup.c_str(), "--silent", "--log", log.c_str(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string said = ReadHost(log);
  for (const char* line : {"Creating Folders...\n", "  C:\\Program Files\\Kavlor\\kavlor\n",
                           "Kavlor 1.0.2 is installed\n", "kavlor-setup: finished: installed\n"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in\n" << said;
  std::filesystem::remove(log);
  PlayAndUninstall();
}

TEST_F(RoadTest, ThroughTheWindowsDrivenByTheConsole) {
  // Welcome, license (Yes), information, folder (created on Yes), program
  // folder, ready; the installation; the finished page with the readme box.
  temp.Write("commands.txt",
             "press NextButton\npress NextButton\npress NextButton\nanswer Yes\npress NextButton\n"
             "press NextButton\npress NextButton\nstate\nscreenshot " +
                 (temp / "last_page.png") + "\npress NextButton\n");
  ASSERT_EQ(Run(kSetup + " --headless < " + Quoted(temp / "commands.txt")), 0) << Log();
  const std::vector<nlohmann::json> states = ConsoleStates();
  ASSERT_EQ(states.size(), 1u) << Log();
  const nlohmann::json& last = states[0];
  EXPECT_EQ(last["installStep"], 3);
  EXPECT_EQ(last["pageNumber"], 7);
  EXPECT_EQ(last["progress"]["position"], last["progress"]["max"]);
  EXPECT_EQ(last["forms"]["WizardForm"]["controls"]["ShowReadmeCheck"]["visible"], true);
  EXPECT_EQ(last["forms"]["WizardForm"]["controls"]["NextButton"]["caption"], "&Finish");
  ASSERT_TRUE(std::filesystem::exists(temp / "last_page.png"));
  std::filesystem::copy_file(temp / "last_page.png", KAVLOR_TEST_OUTPUT_DIR "/setup_console_last_page.png",
                             std::filesystem::copy_options::overwrite_existing);
  PlayAndUninstall();
}

TEST_F(RoadTest, ASecondDiskNotBesideTheFirstIsAskedFor) {
  // Disk 1 alone in one folder, disk 2 in another: the new-disk dialog asks,
  // refuses a folder without the file, and takes the right one.
  std::filesystem::create_directories(temp / "disk1");
  for (const char* file : {"SETUP.0", "SETUP.1"})
    std::filesystem::copy_file(kMedia + "/DISK1/" + file, temp / "disk1/" + file);
  const std::string disk2 = Win(kMedia + "/DISK2");
  temp.Write("commands.txt",
             "press NextButton\npress NextButton\npress NextButton\nanswer Yes\npress NextButton\n"
             "press NextButton\npress NextButton\nstate\nset PathEdit " +
                 Win(temp / "disk1") + "\nanswer Ok\npress OKButton\nset PathEdit " + disk2 +
                 "\npress OKButton\nstate\npress NextButton\n");
  ASSERT_EQ(
      Run(kSetup + " --headless --medium " + Quoted(temp / "disk1") + " < " + Quoted(temp / "commands.txt")),
      0)
      << Log();
  const std::vector<nlohmann::json> states = ConsoleStates();
  ASSERT_EQ(states.size(), 2u) << Log();
  // Asked in the middle of the copy, with the changes so far recorded.
  EXPECT_EQ(states[0]["installStep"], 2);
  EXPECT_EQ(states[0]["forms"]["NewDiskForm"]["visible"], true);
  EXPECT_FALSE(states[0]["undo"].empty());
  ASSERT_EQ(states[1]["messages"].size(), 1u);
  EXPECT_EQ(states[1]["messages"][0]["title"], "Error");
  EXPECT_EQ(states[1]["pageNumber"], 7);
  PlayAndUninstall();
}

// The same medium installed again into the same folder takes the first
// installation over: nothing is copied again, one uninstall entry is left,
// naming the new log, and it takes everything away.
TEST_F(RoadTest, InstallingOverTheSameVersionCopiesNothingAndTakesTheFirstOver) {
  ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
  struct stat first {};
  const std::string app = Host("C:\\Program Files\\Kavlor");
  const std::string game = app + "/kavlor";
  ASSERT_EQ(stat(game.c_str(), &first), 0);
  ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
  struct stat second {};
  ASSERT_EQ(stat(game.c_str(), &second), 0);
  // Same version and time: the file was left alone, not written again.
  EXPECT_EQ(first.st_ino, second.st_ino);
  EXPECT_EQ(first.st_mtim.tv_nsec, second.st_mtim.tv_nsec);
  rt::HKey key{};
  EXPECT_NE(
      machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE,
                                  "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is1",
                                  rt::KEY_READ, key),
      rt::ERROR_SUCCESS);
  for (const char* gone : {"UNINST0.000", "UNINST1.000"})
    EXPECT_FALSE(std::filesystem::exists(app + "/" + gone)) << gone;
  EXPECT_EQ(UninstallCommand(2).back(), "C:\\Program Files\\Kavlor\\UNINST1.001");
  Uninstall(2);
  EXPECT_EQ(Snapshot(), before) << Log();
}

// Two installations name the one uninstaller: whichever is removed first
// leaves it to the other, and the last takes it away.
TEST_F(RoadTest, TwoInstallationsUninstallInEitherOrder) {
  for (const bool olderFirst : {true, false}) {
    SCOPED_TRACE(olderFirst ? "the older installation goes first" : "the newer installation goes first");
    ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
    ASSERT_EQ(Run(kSetup + " --silent --dir 'C:\\Games\\Kavlor' --group 'Kavlor Again'"), 0) << Log();
    Uninstall(olderFirst ? 1 : 2);
    Uninstall(olderFirst ? 2 : 1);
    EXPECT_EQ(Snapshot(), before) << Log();
  }
}

// Installed twice, the second into another folder and program folder: the
// menu entry of the second, started as the desktop starts it, asks first (No
// leaves it all), then removes that installation alone and says so in a
// window; the first still uninstalls cleanly afterwards.
TEST_F(RoadTest, TheMenuEntryOfASecondInstallationAsksAndRemovesThatOne) {
  ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
  ASSERT_EQ(Run(kSetup + " --silent --dir 'C:\\Games\\Kavlor' --group 'Kavlor Again'"), 0) << Log();
  const std::string app = Host("C:\\Games\\Kavlor");
  const std::string menu = temp / (::geteuid() == 0 ? "data-dirs/applications" : "data-home/applications");
  const std::string entry = menu + "/Kavlor Again/Kavlor Uninstall.desktop";
  const std::vector<std::string> args = MenuEntry(entry);
  EXPECT_EQ(std::vector<std::string>(args.begin() + 1, args.end()),
            (std::vector<std::string>{"/U", app + "/UNINST0.000", app + "/UNINST1.000"}));
  const std::string installed = Snapshot();
  EXPECT_EQ(UninstallFromTheMenu(entry, "Escape"), 3) << Log();
  EXPECT_EQ(Snapshot(), installed);

  EXPECT_EQ(UninstallFromTheMenu(entry, "Return", "menu_uninstall"), 0) << Log();
  EXPECT_FALSE(std::filesystem::exists(app));
  EXPECT_FALSE(std::filesystem::exists(menu + "/Kavlor Again"));
  EXPECT_TRUE(std::filesystem::exists(Host("C:\\Program Files\\Kavlor\\UNINST1.000")));
  const std::string uninstall = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is";
  rt::HKey key{};
  EXPECT_NE(machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, uninstall + "2", rt::KEY_READ, key),
            rt::ERROR_SUCCESS);
  ASSERT_EQ(machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, uninstall + "1", rt::KEY_READ, key),
            rt::ERROR_SUCCESS);
  machine->registry().CloseKey(key);
  Uninstall(1);
  EXPECT_EQ(Snapshot(), before) << Log();
}

// Two machines of one user, the default one and one chosen with --machine,
// installed and uninstalled in either order: each keeps its menu entries in a
// folder of its own, the other's never touched; the other machine's entry,
// run as the desktop runs it (the Exec line parsed, no shell, the desktop's
// own environment), and its UninstallString each act on that machine alone.
// As root the other machine's entries go to the user's menu, not the
// system's, and Setup says where.
TEST_F(RoadTest, TwoMachinesOfOneUserKeepTheirOwnMenuEntriesInEitherOrder) {
  const std::string other = temp / "other";
  const std::unique_ptr<rt::Machine> there = std::make_unique<rt::Machine>(other);
  const std::string beforeThere = MachineSnapshot(*there, temp.Path());
  before = Snapshot();
  const std::string setupThere = kSetup + " --silent --machine " + Quoted(other);
  const std::string menuHere =
      temp / (::geteuid() == 0 ? "data-dirs/applications/Kavlor" : "data-home/applications/Kavlor");
  std::string menuThere;
  ASSERT_TRUE(there->ToHostPath(there->ShellFolder("Programs", false) + "\\Kavlor", menuThere));
  EXPECT_EQ(std::filesystem::path(menuThere).parent_path().parent_path(), temp / "data-home/applications");

  for (const bool hereFirst : {true, false}) {
    SCOPED_TRACE(hereFirst ? "the default machine's goes first" : "the other machine's goes first");
    ASSERT_EQ(Run(kSetup + " --silent"), 0) << Log();
    ASSERT_EQ(Run(setupThere), 0) << Log();
    EXPECT_NE(Log().find("The menu entries are in " + menuThere +
                         (::geteuid() == 0 ? ", the menu of the user running Setup" : "\n")),
              std::string::npos)
        << Log();
    EXPECT_EQ(MenuEntry(menuHere + "/Kavlor.desktop").front(), Host("C:\\Program Files\\Kavlor") + "/kavlor");
    const std::vector<std::string> game = MenuEntry(menuThere + "/Kavlor.desktop");
    ASSERT_GE(game.size(), 2u);
    EXPECT_EQ(game[0], "env");
    EXPECT_EQ(game[1], "KAVLOR_MACHINE=" + other);
    const std::string entriesHere = ReadHost(menuHere + "/Kavlor Uninstall.desktop");
    const std::string entriesThere = ReadHost(menuThere + "/Kavlor Uninstall.desktop");

    if (hereFirst) {
      Uninstall();
      EXPECT_EQ(ReadHost(menuThere + "/Kavlor Uninstall.desktop"), entriesThere);
      UninstallThere(*there);
    } else {
      // As the desktop starts it, where a real window can answer it.
      if (::geteuid() == 0) {
        EXPECT_EQ(UninstallFromTheMenu(menuThere + "/Kavlor Uninstall.desktop", "Return"), 0) << Log();
      } else {
        UninstallThere(*there);
      }
      EXPECT_EQ(ReadHost(menuHere + "/Kavlor Uninstall.desktop"), entriesHere);
      Uninstall();
    }
    EXPECT_EQ(MachineSnapshot(*there, temp.Path()), beforeThere) << Log();
    EXPECT_EQ(Snapshot(), before) << Log();
  }
}

}  // namespace
