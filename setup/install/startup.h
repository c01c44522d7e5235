#pragma once
// Setup's start before any window: the command line, the script with its
// Windows version test, the system folders and the administrator test.

#include <string>
#include <vector>

#include "runtime/base/random.h"
#include "runtime/win32/machine.h"
#include "setup/install/setup_state.h"
#include "setup/script/script.h"

namespace setup {

struct TSetupStart {
  TSetupState state;
  TSetupScript script;
};

// `arguments` are the command line's parameters (the program's name not
// among them); `programFolder` is the Windows path of the folder Setup was
// started from. Every reason to stop raises ESetupError with the text to show
// as a critical error before Setup ends.
TSetupStart StartSetup(rt::Machine& machine, rt::Random& random, TSourceFiles& files,
                       const std::vector<std::string>& arguments, const std::string& programFolder);

// The registry's Program Files folder with a trailing backslash; empty when it has none.
std::string ProgramFilesDir(rt::Registry& registry);

}  // namespace setup
