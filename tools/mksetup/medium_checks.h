#pragma once
// What mksetup adds to a description and what it checks before it writes
// anything: every mistake it can see, each with its file:line, and warnings
// for what is legal but likely wrong.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/mksetup/description.h"

namespace mksetup {

struct Finding {
  bool error = true;
  int line = 0;
  std::string where;  // "file:line"
  std::string what;
  // "file:line: what", or "file:line: warning: what".
  std::string Text() const { return where + ": " + (error ? "" : "warning: ") + what; }
};

struct CompletionOptions {
  // What an uninstallable medium installs as {win}\Uninstal.exe when its
  // description installs none (kavlor-uninstall); empty when none is known.
  std::filesystem::path uninstaller;
};

inline constexpr const char* kUninstallerDest = "{win}\\Uninstal.exe";

// Adds the [Dirs] that the files' folders need and the uninstaller that an
// uninstallable medium needs, then checks the medium: errors first, in the
// order of the description, then warnings. The medium may be written only
// when no finding is an error.
std::vector<Finding> CompleteAndCheck(MediumDescription& medium, const CompletionOptions& options);

}  // namespace mksetup
