#pragma once
// kavlor-setup --silent: an installation with the script's defaults and no
// window, for people and scripts. One line per phase on standard output; every
// message Setup would show goes to standard error, questions answered as an
// unattended installation must: Abort to Retry/Ignore, Yes to Yes/No. A
// drive without the room the medium needs stops it before anything is made.

#include <iosfwd>
#include <string>
#include <vector>

#include "runtime/base/random.h"
#include "runtime/win32/machine.h"

namespace setup {

struct TSilentOptions {
  std::string programFolder;           // Windows path of the folder holding SETUP.0 (normal start)
  std::vector<std::string> arguments;  // "/SL FILE SCRIPTOFFSET DATAOFFSET", or none
  std::string dir;                     // installation folder; empty: the script's default under Program Files
  std::string group;                   // program folder; empty: the script's default
  bool noIcons = false;
  bool noRun = false;
  // Gets everything said on both streams and every file copied, whether or
  // not anyone still reads those streams.
  std::ostream* log = nullptr;
};

// 0 when installed; 1 when Setup stopped or the installation failed (and was
// rolled back).
int RunSilentInstall(rt::Machine& machine, rt::Random& random, const TSilentOptions& options,
                     std::ostream& out, std::ostream& err);

}  // namespace setup
