/*
 * Checks, without changing anything, the names an installation is about to use, and raises
 * ESetupError at the first one that will not do. The installation folder comes first, then
 * folders, files, icons, INI files and the entries to delete when uninstalling. Script names are
 * expanded before they are judged, and the path checks share one test for a full path.
 */
#include "setup/install/script_names.h"

#include "runtime/win32/win_path.h"
#include "setup/install/folder_checks.h"
#include "setup/script/constants.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// Reasons from the system may already end in a full stop; this keeps the message from ending in
// two.
std::string Sentence(std::string text) { return text.ends_with('.') ? text : text + '.'; }

[[noreturn]] void Refuse(const std::string& what, const std::string& name, const std::string& reason) {
  throw ESetupError(Sentence("The setup files name the " + what + " \"" + name + "\", which " + reason));
}

// A name without a drive would be taken from whatever folder is current when
// it is used, and the rollback could not find it again.
std::optional<std::string> FullPathFault(const std::string& path) {
  const bool letter =
      !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  // The size is tested first, so the characters looked at exist. "C:\" is the shortest path that
  // passes; "C:app" fails, as it depends on the drive's current folder.
  if (path.size() < 3 || !letter || path[1] != ':' || (path[2] != '\\' && path[2] != '/'))
    return "is not a full path with a drive letter";
  std::string normalized;
  // Only the verdict matters here; the normalised text is dropped and callers go on with the name
  // as it was.
  if (const rt::DWORD error = rt::NormalizeWindowsPath(path, "", normalized))
    return "the system refuses: " + rt::SystemErrorText(error);
  return std::nullopt;
}

void CheckFullPath(const std::string& what, const std::string& path) {
  if (const std::optional<std::string> fault = FullPathFault(path)) Refuse(what, path, *fault);
}

void CheckIconName(const std::string& name) {
  // Refuse does not return, so no case runs on into the next.
  switch (FolderNameFault(name)) {
    case TNameFault::None:
      return;
    case TNameFault::Empty:
      Refuse("icon", name, "is empty");
    case TNameFault::Characters:
      Refuse("icon", name, "holds one of the characters \\ / : * ? \" < > | ,");
    case TNameFault::NotAName:
      Refuse("icon", name, "is not a name a file can have");
  }
}

}  // namespace

void CheckInstallationNames(const TSetupState& state, const TSetupScript& script) {
  const TSetupFolders folders = state.Folders();
  // CreateShortcuts expands with state.Folders() too, so the state must not change between this
  // check and the installation, or other names would be made than were checked.
  const auto expanded = [&folders](const std::string& text) { return ExpandConstants(text, folders); };

  if (const std::optional<std::string> fault = FullPathFault(state.appDir))
    throw ESetupError(Sentence("The installation folder \"" + state.appDir + "\" " + *fault));
  for (const TScriptDirRecord& dir : script.dirs) CheckFullPath("folder", expanded(dir.dirName));
  for (const TScriptFileRecord& file : script.files) {
    if (file.fileFlags & ffUninstallerData) continue;  // its name is the installation's own
    const std::string destination = expanded(file.destName);
    CheckFullPath("file", destination);
    // "..." or ".." names a folder, once the system has dropped the trailing dots.
    if (rt::WithoutTrailingDotsAndBlanks(destination.substr(destination.find_last_of("\\/") + 1)).empty())
      Refuse("file", destination, "has no file name");
  }
  // Without icons the group's name is never used, so a bad one must not stop the installation.
  if (state.folderInUse && !state.noIcons) {
    if (const std::optional<std::string> fault = GroupNameFault(state.groupName))
      throw ESetupError("The program folder \"" + state.groupName + "\" cannot be used. " + *fault);
    for (const TScriptIconRecord& icon : script.icons) {
      CheckIconName(expanded(icon.iconName));
      CheckFullPath("icon target", expanded(icon.iconTarget));
      // An empty working folder or icon file is allowed and simply left out of the icon.
      if (const std::string folder = expanded(icon.iconWorkingDir); !folder.empty())
        CheckFullPath("working folder", folder);
      if (const std::string picture = expanded(icon.iconFile); !picture.empty())
        CheckFullPath("icon file", picture);
    }
  }
  for (const TScriptIniRecord& ini : script.inis) {
    const std::string file = expanded(ini.iniFile);
    if (file.empty()) continue;  // WIN.INI
    // "app.ini" is bare and is checked inside the Windows folder; "sub\app.ini" and "C:app.ini"
    // are not, and fail as incomplete paths.
    const bool bare = file.find_first_of("\\/:") == std::string::npos;
    CheckFullPath("INI file", bare ? rt::WithTrailingBackslash(state.windowsDir) + file : file);
  }
  // These paths are used only at uninstall, but a bad one is refused now, before anything is
  // installed.
  for (const TScriptUninstallDeleteRecord& entry : script.uninstallDeletes)
    CheckFullPath("file to delete when uninstalling", expanded(entry.deletePath));
}

}  // namespace setup
