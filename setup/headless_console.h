#pragma once
// kavlor-setup --headless: Setup's windows without a screen, driven one
// command a line (press, set, pick, answer, tick, state, screenshot, quit),
// each answered with a line of JSON. Tests and scripts install through it
// exactly as a person would through the windows.

#include <cstdint>
#include <iosfwd>

#include "runtime/forms/form.h"
#include "runtime/raster/bitmap.h"
#include "runtime/win32/machine.h"
#include "setup/ui/setup_program.h"

namespace setup {

// Runs Setup on `machine` reading commands from `in`; the exit status is
// 0 when the installation finished, 1 otherwise. A question (a box of more
// than one button) with no answer queued ends the run with an error naming
// it, and an installation under way is taken back.
int RunSetupHeadless(rt::Machine& machine, const TSetupProgramOptions& options, std::uint64_t seed,
                     std::istream& in, std::ostream& out);

// The screen as the user would see it: the background window with every
// visible window it owns framed and placed over it.
rt::Bitmap RenderSetupScreen(TSetupWindows& windows, double scale = 1);

}  // namespace setup
