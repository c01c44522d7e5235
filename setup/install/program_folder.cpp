/*
 * Makes an installation's icons in one of two ways, chosen by whether GetProgramsFolder finds a
 * shell folder: shortcut files in a folder below it, or DDE commands to Program Manager when it
 * returns nothing. Both ways expand each script record first and report to the same undo list, an
 * intent before a change and a record after it, so that a rollback can take back a half-made
 * group. The list of existing program folders for the wizard follows the same choice.
 */
#include "setup/install/program_folder.h"

#include <cstring>

#include "runtime/win32/win_path.h"
#include "setup/install/dde_client.h"
#include "setup/script/constants.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// Works on a copy, so the script's own record keeps its constants; fields outside this list, such
// as the categories, pass through as they are.
TScriptIconRecord Expanded(const TScriptIconRecord& icon, const TSetupFolders& folders) {
  TScriptIconRecord out = icon;
  for (std::string* field :
       {&out.iconName, &out.iconTarget, &out.iconParameters, &out.iconWorkingDir, &out.iconFile})
    *field = ExpandConstants(*field, folders);
  return out;
}

// Program Manager: one conversation, closed whatever happens.
class ProgmanConversation {
 public:
  explicit ProgmanConversation(rt::Dde& dde) : dde_(dde) {
    // The one string handle serves as both service and topic, so it must live until the
    // conversation has been closed.
    progman_ = dde_.CreateStringHandle("PROGMAN");
    conversation_ = dde_.Connect(progman_, progman_);
  }
  ~ProgmanConversation() {
    if (conversation_ != 0) dde_.Disconnect(conversation_);
    dde_.FreeStringHandle(progman_);
  }
  TDDE& Dde() { return dde_; }
  rt::HCONV Conversation() const { return conversation_; }

 private:
  TDDE dde_;
  rt::HSZ progman_ = 0;
  rt::HCONV conversation_ = 0;
};

void MakeFolderWithParents(rt::Machine& machine, const std::string& folder) {
  if (machine.Exists(folder)) return;
  const std::string parent = rt::ExtractFileDir(folder);
  if (parent != folder) MakeFolderWithParents(machine, parent);
  machine.CreateDirectory(folder);
}

void CreateShortcuts(const TIconTarget& target, const std::vector<TScriptIconRecord>& icons,
                     const std::string& programs) {
  rt::Machine& machine = target.machine;
  // Added before the folder and the icons: undoing runs newest first, so the shell is told to look
  // again only after they are gone.
  target.undo.AddUndoRecord(TShellNotifyRecord{programs, rt::SHCNE_UPDATEDIR});
  // A destructor sends the notice, so the shell refreshes its menu even when an icon fails
  // half-way and ESetupError leaves this function.
  struct UpdateAtTheEnd {
    rt::Machine& machine;
    const std::string& programs;
    ~UpdateAtTheEnd() {
      machine.SHChangeNotify(rt::SHCNE_UPDATEDIR, rt::SHCNF_PATH | rt::SHCNF_FLUSH, programs);
    }
  } update{machine, programs};

  // The Programs folder is the machine's own, never the installation's: made
  // when missing (another machine's folder in the system's menus is made
  // only once it is asked for), never recorded, never removed.
  MakeFolderWithParents(machine, programs);
  const std::string folder = programs + "\\" + target.state.groupName;
  // Only a folder made here is recorded: one that was there before is not
  // the installation's to remove. Each change is announced to the journal
  // before it is made, as the menu's cache tool may run a while after it.
  if (machine.GetFileAttributes(folder) == rt::INVALID_FILE_ATTRIBUTES) {
    target.undo.AddIntent(TRemoveFolderRecord{folder, rfNotifyShell});
    if (!machine.CreateDirectory(folder))
      throw ESetupError("Setup was unable to create the Folder - " + folder);
    // Must equal the intent byte for byte: the journal's rollback recognises a repeated intent by
    // its bytes and undoes the two only once.
    target.undo.AddUndoRecord(TRemoveFolderRecord{folder, rfNotifyShell});
    machine.SHChangeNotify(rt::SHCNE_MKDIR, rt::SHCNF_PATH, folder);
  }
  for (const TScriptIconRecord& record : icons) {
    const TScriptIconRecord icon = Expanded(record, target.state.Folders());
    rt::ShellLink link;
    link.name = icon.iconName;
    link.target = icon.iconTarget;
    link.arguments = icon.iconParameters;
    link.workingDirectory = icon.iconWorkingDir;
    // An index means something only within a named icon file; without one the link keeps its
    // default for both.
    if (!icon.iconFile.empty()) {
      link.iconFile = icon.iconFile;
      link.iconIndex = icon.iconIndex;
    }
    link.description = icon.iconName;
    link.categories = icon.categories;
    const std::string linkPath = folder + "\\" + icon.iconName + ".lnk";
    // The undo list names the file really written, so the uninstaller finds it.
    const std::string file = rt::ShortcutFilePath(linkPath);
    // A shortcut already there gets no intent: a rollback that came before CreateShortcut had run
    // would otherwise delete a file this installation did not write.
    if (machine.GetFileAttributes(file) == rt::INVALID_FILE_ATTRIBUTES)
      target.undo.AddIntent(TDeleteFileRecord{.file = file, .flags = ufNotifyShell});
    if (!machine.CreateShortcut(link, linkPath))
      throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
    target.undo.AddUndoRecord(TDeleteFileRecord{.file = file, .flags = ufNotifyShell});
    machine.SHChangeNotify(rt::SHCNE_CREATE, rt::SHCNF_PATH, file);
    if (target.advance) target.advance(1000);
  }
}

// The order of commands matters. AddItem names no group and adds to the active one, so ShowGroup
// has to come before the items.
void CreateProgmanGroup(const TIconTarget& target, const std::vector<TScriptIconRecord>& icons) {
  ProgmanConversation progman(target.dde);
  const std::string& group = target.state.groupName;
  target.undo.AddIntent(TProgmanItemRecord{group});
  progman.Dde().Execute(progman.Conversation(), "[CreateGroup(\"" + group + "\")]", false);
  progman.Dde().Execute(progman.Conversation(), "[ShowGroup(\"" + group + "\",1)]", false);
  target.undo.AddUndoRecord(TProgmanItemRecord{group});
  for (const TScriptIconRecord& record : icons) {
    const TScriptIconRecord icon = Expanded(record, target.state.Folders());
    target.undo.AddIntent(TProgmanItemRecord{group, icon.iconName});
    // ReplaceItem takes out an item of the same name and keeps its place for the next AddItem, so
    // installing again does not leave two icons.
    progman.Dde().Execute(progman.Conversation(), "[ReplaceItem(\"" + icon.iconName + "\")]", true);
    progman.Dde().Execute(progman.Conversation(), ProgmanAddItemCommand(icon), false);
    target.undo.AddUndoRecord(TProgmanItemRecord{group, icon.iconName});
    if (target.advance) target.advance(1000);
  }
}

}  // namespace

std::string GetProgramsFolder(rt::Machine& machine, bool common, bool withBackslash) {
  // The low byte of the version is the major number: 3.51 gives 3 and so an empty result, which
  // sends the callers to Program Manager, while 4 and later go on.
  if ((machine.GetVersion() & 0xFF) <= 3) return {};
  std::string folder = common ? machine.ShellFolder("Common Programs", true) : std::string();
  // Also reached when `common` was asked for but the machine has no such folder; the user's own is
  // used then.
  if (folder.empty()) folder = machine.ShellFolder("Programs", false);
  return withBackslash ? rt::WithTrailingBackslash(folder) : folder;
}

std::string ProgmanAddItemCommand(const TScriptIconRecord& icon) {
  std::string command = "[AddItem(" + QuoteIfBlank(icon.iconTarget);
  if (!icon.iconParameters.empty()) command += " " + icon.iconParameters;
  command += ",\"" + icon.iconName + "\"";
  // Program Manager reads the arguments by position, so empty ones keep their commas. With no icon
  // file but a working folder, the name is followed by five commas: icon file, index, two
  // coordinates, folder.
  command +=
      icon.iconFile.empty() ? std::string(",,") : "," + icon.iconFile + "," + std::to_string(icon.iconIndex);
  if (!icon.iconWorkingDir.empty()) command += ",,," + QuoteIfBlank(icon.iconWorkingDir);
  return command + ")]";
}

void CreateProgramFolderAndIcons(const TIconTarget& target, const std::vector<TScriptIconRecord>& icons) {
  const std::string programs = GetProgramsFolder(target.machine, target.state.commonPrograms, false);
  if (programs.empty()) {
    CreateProgmanGroup(target, icons);
  } else {
    CreateShortcuts(target, icons, programs);
  }
}

// `isAdmin` picks the folder as `commonPrograms` does when icons are made. Without a shell folder
// the names come from Program Manager's GROUPS item, one to a line.
std::vector<std::string> ListProgramFolders(rt::Machine& machine, rt::Dde& dde, bool isAdmin) {
  std::vector<std::string> names;
  const std::string programs = GetProgramsFolder(machine, isAdmin, true);
  if (!programs.empty()) {
    rt::WIN32_FIND_DATA found;
    const rt::HANDLE find = machine.FindFirstFile(programs + "*", found);
    if (find == rt::INVALID_HANDLE_VALUE) return names;
    do {
      if ((found.dwFileAttributes & rt::FILE_ATTRIBUTE_DIRECTORY) && found.cFileName != "." &&
          found.cFileName != "..")
        names.push_back(found.cFileName);
    } while (machine.FindNextFile(find, found));
    machine.FindClose(find);
    return names;
  }
  ProgmanConversation progman(dde);
  rt::HSZ groups = progman.Dde().CreateStringHandle("GROUPS");
  try {
    const TDDE::Data data = progman.Dde().Request(progman.Conversation(), groups, rt::CF_TEXT);
    const auto* text = reinterpret_cast<const char*>(data.bytes);
    // The text ends at its first null or at the data's size, whichever comes first. It is copied
    // because the bytes may not be used after Unaccess.
    const std::string all(text, strnlen(text, data.size));
    progman.Dde().Unaccess(data.handle);
    // Blank lines are skipped and the last line needs no line end: "Main\r\n\r\nGames" gives Main
    // and Games.
    for (std::size_t at = 0; at < all.size();) {
      std::size_t end = all.find("\r\n", at);
      if (end == std::string::npos) end = all.size();
      if (end > at) names.push_back(all.substr(at, end - at));
      at = end + 2;
    }
  } catch (...) {
    // The conversation's destructor frees only its own string, so this one is released by hand on
    // both ways out.
    progman.Dde().FreeStringHandle(groups);
    throw;
  }
  progman.Dde().FreeStringHandle(groups);
  return names;
}

}  // namespace setup
