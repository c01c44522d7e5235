#pragma once
// The machine's shell beyond what machine.h declares: shortcuts as the desktop
// entries they become, and opening a document with the desktop's program.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/machine.h"
#include "runtime/win32/shell.h"

namespace rt {

// The text of the desktop entry for a shortcut whose paths are already host
// paths (`arguments` as separate host arguments). Values are escaped by the
// Desktop Entry rules; Exec quotes each argument where its characters need it.
struct DesktopLink {
  std::string name, target, workingDirectory, icon, comment;
  std::string categories;  // the Categories key as it is written, "Game;StrategyGame;"
  std::vector<std::string> arguments;
  std::string machineRoot;  // when set, Exec starts the target with KAVLOR_MACHINE set to it
};
std::string DesktopEntryText(const DesktopLink& link);

// Makes the entry start its program on `machine` when that is not the
// default machine. False when it cannot: env would take a program path
// holding "=" for one more variable.
bool BindToMachine(const Machine& machine, DesktopLink& link);

// One argument of an Exec key, quoted when its characters need it.
std::string QuoteExecArgument(std::string_view arg);

// The shell's "open" of a document (a Windows path): the desktop's program
// for its type, started without a shell. The classic result: above 32 on
// success; SE_ERR_NOASSOC (31) when no program is associated,
// ERROR_FILE_NOT_FOUND (2) when the file is missing, SE_ERR_ACCESSDENIED (5)
// when the program cannot start.
inline constexpr std::intptr_t SE_ERR_NOASSOC = 31;
std::intptr_t ShellExecuteOpen(Machine& machine, ShellService& shell, std::string_view file);

}  // namespace rt
