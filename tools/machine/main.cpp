// kavlor-machine [--machine DIR] COMMAND: looks at and manages the emulated
// machine that Setup installs on.

#include <CLI/CLI.hpp>
#include <iostream>

#include "runtime/base/command_line.h"
#include "tools/machine/export.h"

namespace {

constexpr const char* kDescription =
    "Looks at and manages the emulated Windows machine that Kavlor's Setup installs on.\n"
    "The machine is a folder: --machine DIR, else $KAVLOR_MACHINE, else\n"
    "$XDG_DATA_HOME/kavlor-machine. A missing folder is created and seeded.";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{kDescription, "kavlor-machine"};
  app.set_version_flag("--version", std::string("kavlor-machine ") + KAVLOR_VERSION);
  std::string root;
  app.add_option("--machine", root, "The machine folder");
  app.require_subcommand(1, 1);
  app.add_subcommand("show", "Show the drive table and the profile");
  std::string version;
  app.add_subcommand("version", "Set the Windows version: nt4 (NT 4.0), win95 (95 family) or nt351 (NT 3.51)")
      ->add_option("VERSION", version, "nt4, win95 or nt351")
      ->required()
      ->check(CLI::IsMember({"nt4", "win95", "nt351"}));
  std::string admin;
  app.add_subcommand("admin", "Set the administrator test's answer: yes, no or auto (running as root)")
      ->add_option("ANSWER", admin, "yes, no or auto")
      ->required()
      ->check(CLI::IsMember({"yes", "no", "auto"}));
  std::string systemMenus;
  app.add_subcommand("system-menus",
                     "Whether an administrator's menu entries for all users go into the system's menus: yes, "
                     "no or auto (only on the default machine)")
      ->add_option("ANSWER", systemMenus, "yes, no or auto")
      ->required()
      ->check(CLI::IsMember({"yes", "no", "auto"}));
  app.add_subcommand("export", "Write the registry, drive table, profile and pending moves as JSON");
  app.add_subcommand("pending", "List the moves waiting for a restart");
  app.add_subcommand("restart", "Restart the machine: apply the pending moves (the host is not restarted)");
  if (const std::optional<int> status = rt::ParseCommandLine(app, argc, argv)) return *status;
  try {
    rt::Machine machine(rt::Machine::ResolveRoot(root));
    const std::string command = app.get_subcommands().front()->get_name();
    if (command == "show") {
      std::cout << DescribeMachine(machine);
    } else if (command == "version") {
      machine.SetVersion(*rt::VersionFromName(version));
      std::cout << DescribeMachine(machine);
    } else if (command == "admin") {
      machine.SetAdmin(admin == "yes"  ? rt::AdminSetting::yes
                       : admin == "no" ? rt::AdminSetting::no
                                       : rt::AdminSetting::automatic);
      std::cout << DescribeMachine(machine);
    } else if (command == "system-menus") {
      machine.SetSystemMenus(systemMenus == "yes"  ? rt::AdminSetting::yes
                             : systemMenus == "no" ? rt::AdminSetting::no
                                                   : rt::AdminSetting::automatic);
      std::cout << DescribeMachine(machine);
    } else if (command == "export") {
      std::cout << ExportMachine(machine).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                << "\n";
    } else if (command == "pending") {
      for (const rt::PendingMove& move : machine.PendingMoves())
        std::cout << move.from << " -> " << (move.to.empty() ? "(delete)" : move.to) << "\n";
    } else if (command == "restart") {
      const std::size_t count = machine.PendingMoves().size();
      if (!machine.ExitWindowsEx(rt::EWX_REBOOT)) {
        std::cerr << "kavlor-machine: the restart failed: " << rt::SystemErrorText(machine.GetLastError())
                  << "\n";
        return 1;
      }
      std::cout << "Restarted; " << count << " pending move" << (count == 1 ? "" : "s") << " applied.\n";
    }
  } catch (const rt::MachineError& e) {
    std::cerr << "kavlor-machine: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
