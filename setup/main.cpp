// kavlor-setup: the installer. It lists and checks install media, and
// installs from them without a window (--silent).

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>

#include "runtime/forms/app_path.h"
#include "runtime/forms/random.h"
#include "runtime/win32/machine.h"
#include "setup/list_medium.h"
#include "setup/silent_install.h"

int main(int argc, char** argv) {
  CLI::App app{"kavlor-setup: installs Kavlor from its install media"};
  app.set_version_flag("--version", std::string("kavlor-setup ") + KAVLOR_VERSION);
  std::string medium, machineRoot, source;
  bool silent = false;
  setup::TSilentOptions options;
  auto* list = app.add_option(
      "--list", medium, "print what the medium in this folder (or single file) holds and check all its data");
  app.add_option("--machine", machineRoot,
                 "the machine's folder (default: $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine)");
  app.add_flag("--silent", silent, "install with the medium's defaults, without a window or questions");
  app.add_option("--medium", source, "the folder holding SETUP.0 (default: the folder of this program)");
  app.add_option("--dir", options.dir, "installation folder (default: the medium's, under Program Files)");
  app.add_option("--group", options.group, "program folder of the icons (default: the medium's)");
  app.add_flag("--no-icons", options.noIcons, "make no program icons");
  app.add_flag("--no-run", options.noRun, "do not start the programs the medium runs after installing");
  app.add_option("arguments", options.arguments, "/SL FILE SCRIPTOFFSET DATAOFFSET: a single-file medium");
  CLI11_PARSE(app, argc, argv);

  if (*list) return setup::ListMedium(medium, std::cout, std::cerr);
  if (!silent) {
    std::cerr
        << "kavlor-setup: the windows of Setup are not built yet; use --silent or --list (see --help)\n";
    return 2;
  }
  std::optional<rt::Machine> machine;
  try {
    machine.emplace(rt::Machine::ResolveRoot(machineRoot));
  } catch (const rt::MachineError& error) {
    std::cerr << "kavlor-setup: " << error.what() << '\n';
    return 2;
  }
  const std::string folder =
      source.empty() ? rt::ProgramDirectory() : std::filesystem::absolute(source).string();
  const std::optional<std::string> windowsFolder = machine->CommandLinePath(folder);
  if (!windowsFolder) {
    std::cerr << "kavlor-setup: " << folder << " is on no drive of the machine\n";
    return 2;
  }
  options.programFolder = *windowsFolder;
  rt::Random random(rt::Random::SeedFromClock());
  return setup::RunSilentInstall(*machine, random, options, std::cout, std::cerr);
}
