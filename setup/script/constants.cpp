/*
 * Expands placeholders in a script text by plain search and replace over the whole string, one
 * constant after another in table order.
 */
#include "setup/script/constants.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Searching on behind the inserted text keeps a replacement that itself contains `from` from
  // being expanded without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string OneTrailingBackslash(const std::string& folder) {
  return !folder.empty() && folder.back() == '\\' ? folder : folder + '\\';
}

}  // namespace

std::string ExpandConstants(std::string_view text, const TSetupFolders& folders) {
  std::string result(text);
  const std::pair<std::string_view, const std::string*> constants[] = {
      {"{src}", &folders.sourceDir},
      {"{app}", &folders.appDir},
      {"{win}", &folders.windowsDir},
      {"{sys}", &folders.systemDir},
  };
  for (const auto& [name, folder] : constants) {
    // This pass must come before the bare one: with "C:\" as the folder, "{app}\A.TXT" becomes
    // "C:\A.TXT", where the bare pass would leave two backslashes.
    ReplaceAll(result, std::string(name) + '\\', OneTrailingBackslash(*folder));
  }
  for (const auto& [name, folder] : constants) ReplaceAll(result, name, *folder);
  // Files, not folders: nothing follows them with a backslash.
  if (!folders.uninstallData.empty()) ReplaceAll(result, "{uninstdata}", folders.uninstallData);
  if (!folders.uninstallLog.empty()) ReplaceAll(result, "{uninstlog}", folders.uninstallLog);
  return result;
}

}  // namespace setup
