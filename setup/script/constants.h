#pragma once
// The path constants a script's texts may hold.

#include <string>
#include <string_view>

namespace setup {

struct TSetupFolders {
  std::string sourceDir;   // {src}
  std::string appDir;      // {app}
  std::string windowsDir;  // {win}
  std::string systemDir;   // {sys}
  // The installation's own uninstall files, known once their names are
  // reserved (empty before, and without uninstall support).
  std::string uninstallData = {};  // {uninstdata}: the uninstaller's first file, UNINST0.nnn
  std::string uninstallLog = {};   // {uninstlog}: the uninstall log, UNINST1.nnn
};

// Replaces "{src}", "{app}", "{win}" and "{sys}" (case-sensitive, every
// occurrence): first each followed by a backslash, by the folder with one
// trailing backslash; then the bare forms, by the folder as it is. A pass
// goes on behind what it inserted; the later passes see the whole text.
// Last "{uninstdata}" and "{uninstlog}", by the file's path, when it is
// known; until then they stay as they are.
std::string ExpandConstants(std::string_view text, const TSetupFolders& folders);

}  // namespace setup
