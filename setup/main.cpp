// kavlor-setup: the installer. It installs from its medium through its
// windows, headless from commands (--headless) or unattended (--silent), and
// lists and checks media (--list). With a medium appended to its own file it
// is a single-file medium, and installs from that.

#include <malloc.h>
#include <signal.h>
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "runtime/base/command_line.h"
#include "runtime/base/random.h"
#include "runtime/forms/app_path.h"
#include "runtime/qt/catalogue.h"
#include "runtime/qt/look.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/services.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/shell.h"
#include "setup/headless_console.h"
#include "setup/install/setup_state.h"
#include "setup/list_medium.h"
#include "setup/own_medium.h"
#include "setup/qt_setup.h"
#include "setup/script/messages.h"
#include "setup/silent_install.h"

#include "runtime/forbidden.h"

namespace {

int RunWindows(int argc, char** argv, rt::Machine& machine, setup::TSetupProgramOptions options) {
  QApplication app(argc, argv);
  rt::InstallQtTexts();
  rt::DressApplication();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    options.screenWidth = screen->geometry().width();
    options.screenHeight = screen->geometry().height();
  }
  rt::Clock clock;
  rt::Random random(rt::Random::SeedFromClock());
  rt::QtMessageBoxes messages;
  rt::QtWindows windows;
  rt::Environment env{clock, random, messages, rt::ProgramDirectory(), &windows};
  rt::QtClockDriver driver(clock);
  rt::DesktopShell shell;
  setup::TSetupProgram program(env, machine, shell, options);
  if (!program.Start()) return 1;
  setup::TQtSetupWindows shown(program.Windows());
  program.Windows().main.onUnload = [] { QApplication::quit(); };
  app.setQuitOnLastWindowClosed(false);
  rt::Presenter::Deliver([&program] { program.Run(); });
  QApplication::exec();
  return program.Finish();
}

// Setup stops before anything starts: in a box when it would show windows,
// else on standard error.
int StopAtStart(int argc, char** argv, bool windows, const std::string& text) {
  if (!windows) {
    std::cerr << "kavlor-setup: " << text << '\n';
    return 1;
  }
  QApplication app(argc, argv);
  rt::InstallQtTexts();
  rt::DressApplication();
  rt::QtMessageBoxes messages;
  setup::ShowSetupMessage(messages, text, "", setup::mkCriticalError, rt::MsgButtons::Ok);
  return 1;
}

// A reader of standard output that goes away (`| head -1`, a closed
// terminal) must not end an installation half-way: its writes fail instead,
// and the installation goes on. A handler rather than SIG_IGN, so that the
// programs Setup starts get the signals as usual.
void KeepOnWithoutReaders() {
  struct sigaction action {};
  action.sa_handler = [](int) {};
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // Each file copied gets and gives back the same few hundred kilobytes:
  // they are kept rather than handed back to the system every time.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  CLI::App app{"kavlor-setup: installs Kavlor from its install media"};
  app.set_version_flag("--version", std::string("kavlor-setup ") + KAVLOR_VERSION);
  std::string medium, machineRoot, source, logFile;
  bool silent = false, headless = false;
  std::uint64_t seed = 1;
  std::string screen = "1024x768";
  setup::TSilentOptions options;
  auto* list = app.add_option(
      "--list", medium, "print what the medium in this folder (or single file) holds and check all its data");
  app.add_option("--machine", machineRoot,
                 "the machine's folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)");
  CLI::Option* silentFlag =
      app.add_flag("--silent", silent, "install with the medium's defaults, without a window or questions");
  app.add_flag("--headless", headless,
               "run the windows without a screen, reading commands from standard input");
  app.add_option("--seed", seed, "seed of the random generator (headless)");
  app.add_option("--screen", screen, "the screen's size for --headless, as WIDTHxHEIGHT");
  app.add_option(
      "--medium", source,
      "the folder holding SETUP.0 (default: the medium appended to this program, else its folder)");
  app.add_option("--dir", options.dir, "installation folder (default: the medium's, under Program Files)");
  app.add_option("--group", options.group, "program folder of the icons (default: the medium's)");
  app.add_flag("--no-icons", options.noIcons, "make no program icons");
  bool systemMenus = false;
  app.add_flag("--system-menus", systemMenus,
               "as root on a machine that is not the default one: put the menu entries for all users into "
               "the system's menus");
  app.add_option("--log", logFile, "with --silent: write everything it says and every file it copies to FILE")
      ->needs(silentFlag);
  app.add_flag("--no-run", options.noRun, "do not start the programs the medium runs after installing");
  app.add_option("arguments", options.arguments, "/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium");
  std::unique_ptr<rt::QtCatalogue> catalogue;
  if (const std::optional<int> status = rt::ParseInLanguage(app, argc, argv, "kavlor-setup", catalogue))
    return *status;

  if (*list) return setup::ListMedium(medium, std::cout, std::cerr);
  // A single file is this program with its medium appended; a medium named
  // on the command line comes first.
  if (options.arguments.empty() && source.empty()) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const setup::TOwnMedium own = error ? setup::TOwnMedium{} : setup::FindOwnMedium(self);
    if (own.kind == setup::TOwnMedium::Damaged)
      return StopAtStart(argc, argv, !silent && !headless, setup::msg::kScriptCorrupted);
    options.arguments = own.arguments;
  }
  std::optional<rt::Machine> machine;
  try {
    machine.emplace(rt::Machine::ResolveRoot(machineRoot));
  } catch (const rt::MachineError& error) {
    std::cerr << "kavlor-setup: " << error.what() << '\n';
    return 2;
  }
  machine->systemMenusAsked = systemMenus;
  const std::string folder =
      source.empty() ? rt::ProgramDirectory() : std::filesystem::absolute(source).string();
  const std::optional<std::string> windowsFolder = machine->CommandLinePath(folder);
  if (!windowsFolder) {
    std::cerr << "kavlor-setup: " << folder << " is on no drive of the machine\n";
    return 2;
  }
  options.programFolder = *windowsFolder;
  if (silent) {
    KeepOnWithoutReaders();
    std::ofstream log;
    if (!logFile.empty()) {
      log.open(logFile, std::ios::out | std::ios::trunc);
      if (!log) {
        std::cerr << "kavlor-setup: the log " << logFile << " cannot be written: " << std::strerror(errno)
                  << '\n';
        return 2;
      }
      options.log = &log;
    }
    rt::Random random(rt::Random::SeedFromClock());
    return setup::RunSilentInstall(*machine, random, options, std::cout, std::cerr);
  }
  setup::TSetupProgramOptions program{options.arguments, *windowsFolder, 1024, 768, KAVLOR_VERSION};
  if (headless) {
    if (std::sscanf(screen.c_str(), "%dx%d", &program.screenWidth, &program.screenHeight) != 2 ||
        program.screenWidth < 640 || program.screenHeight < 480 || program.screenWidth > 8192 ||
        program.screenHeight > 8192) {
      std::cerr << "kavlor-setup: --screen wants WIDTHxHEIGHT from 640x480 to 8192x8192\n";
      return 2;
    }
    return setup::RunSetupHeadless(*machine, program, seed, std::cin, std::cout);
  }
  return RunWindows(argc, argv, *machine, program);
}
