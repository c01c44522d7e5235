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
};

// Replaces "{src}", "{app}", "{win}" and "{sys}" (case-sensitive, every
// occurrence): first each followed by a backslash, by the folder with one
// trailing backslash; then the bare forms, by the folder as it is. A pass
// goes on behind what it inserted; the later passes see the whole text.
std::string ExpandConstants(std::string_view text, const TSetupFolders& folders);

}  // namespace setup
