#pragma once
// What Setup's windows share: the machine, the medium, the script and the
// state of the run.

#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/setup_state.h"
#include "setup/script/script.h"
#include "setup/script/source_files.h"

namespace setup {

struct TSetupContext {
  rt::Machine& machine;
  rt::Dde& dde;
  TSourceFiles& files;
  TSetupState& state;
  const TSetupScript& script;
};

}  // namespace setup
