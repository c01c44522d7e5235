// kavlor-uninstall: removes what an installation by kavlor-setup made, from
// the uninstall log the installation left.
//
//   kavlor-uninstall [--machine DIR] [--silent] /U FIRST LOG

#include <CLI/CLI.hpp>
#include <QApplication>

#include <iostream>
#include <memory>
#include <optional>

#include "runtime/base/command_line.h"
#include "runtime/qt/catalogue.h"
#include "runtime/qt/look.h"
#include "runtime/qt/services.h"
#include "runtime/win32/machine.h"
#include "setup/uninstall/uninstaller.h"

#include "runtime/forbidden.h"

// Turns the command line into an uninstall request, opens the machine it applies to and hands both
// to RunUninstall, whose result becomes the exit status. Bad arguments and a machine that cannot
// be opened end the run earlier with kUninstallRefused. Only a run with questions reaches the Qt
// setup.
int main(int argc, char** argv) {
  CLI::App app{"kavlor-uninstall: removes a program that kavlor-setup installed"};
  app.set_version_flag("--version", std::string("kavlor-uninstall ") + KAVLOR_VERSION);
  std::string machineRoot;
  setup::TUninstallRequest request;
  std::vector<std::string> arguments;
  app.add_option("--machine", machineRoot,
                 "the machine's folder (default: $KAVLOR_MACHINE, else "
                 "$XDG_DATA_HOME/kavlor-machine)");
  app.add_flag("--silent", request.silent,
               "ask nothing: remove everything but shared files, print what was removed and what was left");
  app.add_option("arguments", arguments, "/U, then the uninstaller's first file and the uninstall log")
      ->expected(3);
  std::unique_ptr<rt::QtCatalogue> catalogue;
  if (const std::optional<int> status = rt::ParseInLanguage(app, argc, argv, "kavlor-setup", catalogue))
    return *status;
  // The option is not marked required, so a command line without arguments can get through
  // parsing; the size test comes first and keeps arguments[0] from being read then.
  if (arguments.size() != 3 || arguments[0] != "/U") {
    std::cerr << "kavlor-uninstall: expected /U FIRST LOG, as in the program's UninstallString\n";
    return setup::kUninstallRefused;
  }
  request.firstFile = arguments[1];
  request.logFile = arguments[2];

  // An optional lets the machine be built inside the try and still be alive for the calls below
  // it.
  std::optional<rt::Machine> machine;
  try {
    machine.emplace(rt::Machine::ResolveRoot(machineRoot));
  } catch (const rt::MachineError& error) {
    std::cerr << "kavlor-uninstall: " << error.what() << '\n';
    return setup::kUninstallRefused;
  }
  if (request.silent) {
    // Only fills the reference parameter: a silent RunUninstall answers its boxes itself.
    // Returning here, before QApplication is made, lets a silent run do without a display.
    rt::ScriptedMessageBoxes unused;
    return setup::RunUninstall(*machine, request, unused, std::cout);
  }
  QApplication qt(argc, argv);
  rt::InstallQtTexts();
  QApplication::setApplicationName("Uninstall");
  rt::DressApplication();
  rt::QtMessageBoxes messages;
  return setup::RunUninstall(*machine, request, messages, std::cout);
}
