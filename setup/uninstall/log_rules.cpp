#include "setup/uninstall/log_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"
#include "setup/install/startup.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// The rules. The log itself:
// - it is <folder>\UNINST1.nnn and names <folder>\UNINST0.nnn, the
//   uninstaller's first file, as a plain file record; the first file given
//   is that one;
// - when it names its uninstall entry, that entry is on this machine and
//   names this log.
// Each record:
// - is of a type an installation writes (0 to 8), with that type's strings,
//   each ended by a zero, and only the data that type can have;
// - names full paths on the machine's drives, never a drive root nor the
//   machine's own files (which only Z: reaches);
// - removes no folder that is or holds a system folder (Windows and its
//   system folders, Program Files, the Programs folders, the machine's own),
//   nor one at the top of the host's drive;
// - deletes no registry key that is or holds one of the system's keys, nor a
//   value the system keeps, nor a key at a top level that is the system's;
// - deletes no INI section that WIN.INI or SYSTEM.INI keeps for the system;
// - gives Program Manager no name with a quote or a control character, which
//   would end the command the name is put in.

struct SystemKey {
  std::string_view path;  // below HKLM and HKCU (and each user of HKU)
  bool valuesToo;         // its values are the system's as well
};
constexpr SystemKey kSystemKeys[] = {
    {"Software\\Classes", true},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs", true},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths", true},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\Run", false},
    {"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", false},
    {"Software\\Microsoft\\Windows NT\\CurrentVersion", true},
    {"System\\CurrentControlSet", true},
};
// Top-level keys of the classes that are the system's, not a file type's.
constexpr std::string_view kSystemClasses[] = {"CLSID",     "Interface", "TypeLib", "AppID",
                                               "Directory", "Folder",    "Drive",   "*"};
constexpr std::string_view kSystemSections[] = {"windows",    "desktop", "intl",    "fonts",
                                                "extensions", "ports",   "devices", "boot",
                                                "386Enh",     "drivers", "mci"};

struct RootName {
  rt::HKey root;
  const char* name;
};
constexpr RootName kRoots[] = {{rt::HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                               {rt::HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                               {rt::HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                               {rt::HKEY_USERS, "HKEY_USERS"},
                               {rt::HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}};

std::string Normalized(const std::string& path) {
  std::string out;
  return rt::NormalizeWindowsPath(path, "", out) == rt::ERROR_SUCCESS ? out : std::string();
}

// `inner` is `outer` or lies below it (Windows paths or key paths, case ignored).
bool IsOrHolds(std::string_view outer, std::string_view inner) {
  if (inner.size() < outer.size() || !rt::SameName(inner.substr(0, outer.size()), outer)) return false;
  return inner.size() == outer.size() || inner[outer.size()] == '\\' || outer.back() == '\\';
}

bool HostInside(const std::string& path, const std::string& folder) {
  return folder == "/" || path == folder || path.rfind(folder + "/", 0) == 0;
}

std::vector<std::string> SplitKey(std::string_view key) {
  std::vector<std::string> parts;
  if (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  for (std::size_t start = 0; start <= key.size();) {
    const std::size_t end = std::min(key.find('\\', start), key.size());
    parts.emplace_back(key.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string JoinKey(const std::vector<std::string>& parts, std::size_t from) {
  std::string key;
  for (std::size_t i = from; i < parts.size(); ++i) key += (key.empty() ? "" : "\\") + parts[i];
  return key;
}

std::optional<std::string> StringValue(rt::Registry& registry, const std::string& key, const char* name) {
  rt::HKey handle{};
  if (registry.OpenKey(rt::HKEY_LOCAL_MACHINE, key, rt::KEY_QUERY_VALUE, handle) != rt::ERROR_SUCCESS)
    return std::nullopt;
  rt::RegValue value;
  const bool found = registry.QueryValue(handle, name, value) == rt::ERROR_SUCCESS &&
                     (value.type == rt::REG_SZ || value.type == rt::REG_EXPAND_SZ);
  registry.CloseKey(handle);
  if (!found) return std::nullopt;
  std::string text(value.data.begin(), value.data.end());
  return text.substr(0, text.find('\0'));
}

class Rules {
 public:
  explicit Rules(rt::Machine& machine) : machine_(machine) {
    const std::string windows = machine.GetWindowsDirectory();
    for (const std::string& folder :
         {windows, windows + "\\SYSTEM", windows + "\\SYSTEM32", ProgramFilesDir(machine.registry()),
          machine.ShellFolder("Programs", false), machine.ShellFolder("Common Programs", true),
          machine.ToWindowsPath(machine.Root()).value_or("")})
      if (const std::string normal = Normalized(folder); !normal.empty()) systemFolders_.push_back(normal);
  }

  std::optional<std::string> Check(const TUndoRecord& record) {
    return std::visit([this](const auto& kind) { return CheckKind(kind); }, record);
  }

 private:
  static constexpr char kOtherType[] = "is of no type an installation writes";
  static constexpr char kOtherData[] = "has data its type cannot have";

  // A record no kind fits has a type of its own or strings its type has not.
  static std::optional<std::string> CheckKind(const TRawUndoRecord& record) {
    if (record.type > utShellNotify) return kOtherType;
    return "does not hold the strings its type has";
  }
  // The journal's own kinds.
  template <class R>
  requires(R::kType > utShellNotify) static std::optional<std::string> CheckKind(const R&) {
    return kOtherType;
  }

  std::optional<std::string> CheckKind(const TRemoveFolderRecord& record) {
    if (record.flags != 0 && record.flags != rfNotifyShell) return kOtherData;
    return Folder(record.folder);
  }
  std::optional<std::string> CheckKind(const TDeleteFileRecord& record) {
    if (record.flags &
        ~(ufExistedBefore | ufUninstallOnly | ufSharedFile | ufRegisteredServer | ufNotifyShell))
      return kOtherData;
    if (auto fault = Path(record.file)) return fault;
    const std::string temporary = record.temporary.value_or("");
    return temporary.empty() ? std::nullopt : Path(temporary);
  }
  std::optional<std::string> CheckKind(const TProgmanItemRecord& record) {
    if (record.undoData != 0) return kOtherData;
    return ProgmanNames(record.group, record.item);
  }
  std::optional<std::string> CheckKind(const TIniKeyRecord& record) {
    if (record.undoData != 0) return kOtherData;
    return Ini(false, record.file, record.section);
  }
  std::optional<std::string> CheckKind(const TIniSectionRecord& record) {
    if (record.undoData != 0) return kOtherData;
    return Ini(true, record.file, record.section);
  }
  std::optional<std::string> CheckKind(const TRegKeyTreeRecord& record) {
    return Key(true, record.root, record.key);
  }
  std::optional<std::string> CheckKind(const TRegKeyIfEmptyRecord& record) {
    return Key(true, record.root, record.key);
  }
  std::optional<std::string> CheckKind(const TRegValueRecord& record) {
    return Key(false, record.root, record.key);
  }
  std::optional<std::string> CheckKind(const TShellNotifyRecord& record) {
    if (record.event != rt::SHCNE_UPDATEDIR) return kOtherData;
    return Path(record.folder);
  }

  std::optional<std::string> Path(const std::string& given) {
    std::string normal;
    if (given.size() < 3 || !std::isalpha(static_cast<unsigned char>(given[0])) || given[1] != ':' ||
        given[2] != '\\' || rt::NormalizeWindowsPath(given, "", normal) != rt::ERROR_SUCCESS)
      return "names " + given + ", which is not a full path";
    const rt::Drive* drive = machine_.Drives().Find(normal[0]);
    std::string host;
    if (!drive || !machine_.ToHostPath(normal, host))
      return "names " + given + ", on no drive of this machine";
    if (rt::ExtractFileDir(normal) == normal) return "names the drive root " + normal;
    const std::string& root = machine_.Root();
    if (HostInside(host, root) && (drive->hostPath == root || !HostInside(drive->hostPath, root)))
      return "names " + given + ", one of the machine's own files";
    return std::nullopt;
  }

  std::optional<std::string> Folder(const std::string& given) {
    if (auto fault = Path(given)) return fault;
    const std::string folder = Normalized(given);
    for (const std::string& system : systemFolders_) {
      if (rt::SameName(folder, system)) return "removes the system folder " + folder;
      if (IsOrHolds(folder, system))
        return "removes the folder " + folder + ", which holds the system folder " + system;
    }
    if (machine_.Drives().Find(folder[0])->hostPath == "/" && rt::PathNames(folder).size() < 2)
      return "removes the folder " + folder + ", at the top of the host's drive";
    return std::nullopt;
  }

  std::optional<std::string> Ini(bool deletesSection, const std::string& file, const std::string& section) {
    const std::string windows = machine_.GetWindowsDirectory();
    // An empty name is WIN.INI, a bare one lies in the Windows folder.
    std::string path = file.empty() ? windows + "\\WIN.INI" : file;
    if (path.find_first_of("\\/:") == std::string::npos) path = windows + "\\" + path;
    if (auto fault = Path(path)) return fault;
    if (section.empty()) return "names no INI section";
    path = Normalized(path);
    const bool systemFile = rt::SameName(path, Normalized(windows + "\\WIN.INI")) ||
                            rt::SameName(path, Normalized(windows + "\\SYSTEM.INI"));
    if (deletesSection && systemFile)
      for (std::string_view own : kSystemSections)
        if (rt::SameName(section, own)) return "deletes the section [" + section + "] of " + path;
    return std::nullopt;
  }

  static std::optional<std::string> ProgmanNames(const std::string& group, const std::string& item) {
    if (group.empty()) return "names no Program Manager group";
    for (const std::string* name : {&group, &item})
      for (const char c : *name)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20)
          return "gives Program Manager the name \"" + *name + "\", which would end its command";
    return std::nullopt;
  }

  static std::optional<std::string> Key(bool deletesKey, rt::HKey given, const std::string& key) {
    const RootName* root = std::find_if(std::begin(kRoots), std::end(kRoots),
                                        [&](const RootName& r) { return r.root == given; });
    if (root == std::end(kRoots)) return "names no registry root";
    const std::string name = std::string(root->name) + "\\" + key;
    std::vector<std::string> parts = SplitKey(key);
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); }))
      return "names " + name + ", which is not a key path";
    std::size_t from = 0;
    if (root->root == rt::HKEY_USERS && ++from >= parts.size())
      return "names " + name + ", a user's whole key";
    bool classes = root->root == rt::HKEY_CLASSES_ROOT;
    if (!classes && parts.size() > from + 2 &&
        rt::SameName(JoinKey({parts[from], parts[from + 1]}, 0), "Software\\Classes")) {
      classes = true;
      from += 2;
    }
    const std::string below = JoinKey(parts, from);
    if (classes) {
      for (std::string_view system : kSystemClasses)
        if (rt::SameName(below, system)) return "names the system's key " + name;
      return std::nullopt;
    }
    for (const SystemKey& system : kSystemKeys) {
      if (rt::SameName(below, system.path)) {
        if (deletesKey || system.valuesToo) return "names the system's key " + name;
      } else if (IsOrHolds(below, system.path)) {
        return "names " + name + ", which holds the system's key " + std::string(system.path);
      }
    }
    if (deletesKey && parts.size() - from < 2) return "deletes " + name + ", a top-level key of the system's";
    return std::nullopt;
  }

  rt::Machine& machine_;
  std::vector<std::string> systemFolders_;
};

bool IsLogName(const std::string& name) {
  return name.size() == 11 && rt::SameName(name.substr(0, 8), "UNINST1.") &&
         std::all_of(name.begin() + 8, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The log names, in its entry's UninstallString, this log.
// What a file or key-tree record names first, with its data. The log's own
// first file and entry are looked for also in a record of their type whose
// strings no longer fit it (refused by the rules later), by its first string,
// so that a changed log is refused for the same fault as ever.
struct Named {
  std::string name;
  std::int32_t data;
};

std::optional<Named> ChangedNamed(const TUndoRecord& record, TUndoType type) {
  const auto* raw = std::get_if<TRawUndoRecord>(&record);
  if (!raw || raw->type != type) return std::nullopt;
  return Named{raw->strings.substr(0, raw->strings.find('\0')), raw->data};
}

std::optional<Named> FileNamed(const TUndoRecord& record) {
  if (const auto* file = std::get_if<TDeleteFileRecord>(&record)) return Named{file->file, file->flags};
  return ChangedNamed(record, utDeleteFile);
}

std::optional<Named> KeyTreeNamed(const TUndoRecord& record) {
  if (const auto* tree = std::get_if<TRegKeyTreeRecord>(&record))
    return Named{tree->key, static_cast<std::int32_t>(tree->root)};
  return ChangedNamed(record, utRegKeyTree);
}

std::optional<std::string> EntryFault(rt::Machine& machine, const std::string& key,
                                      const std::string& logPath) {
  const auto command = StringValue(machine.registry(), key, "UninstallString");
  if (!command) return "its uninstall entry " + key + " is not on this machine";
  const std::vector<std::string> args = rt::SplitCommandLine(*command);
  // After the program: --machine DIR, when the entry has it, then /U FIRST LOG.
  std::size_t at = 1;
  if (at < args.size() && args[at] == "--machine") at += 2;
  if (args.size() != at + 3 || !rt::SameName(args[at], "/U") ||
      !rt::SameName(Normalized(args[at + 2]), logPath))
    return "its uninstall entry " + key + " on this machine names another log";
  return std::nullopt;
}

}  // namespace

const TUndoRecord* UninstallEntryRecord(const TUndoChanges& log) {
  const std::string below = std::string(kUninstallKey) + "\\";
  for (const TUndoRecord& record : log.Records()) {
    const std::optional<Named> tree = KeyTreeNamed(record);
    if (!tree || tree->data != static_cast<std::int32_t>(rt::HKEY_LOCAL_MACHINE)) continue;
    const std::string& key = tree->name;
    if (key.size() > below.size() && rt::SameName(key.substr(0, below.size()), below) &&
        key.find('\\', below.size()) == std::string::npos)
      return &record;
  }
  return nullptr;
}

std::optional<std::string> RefuseLog(rt::Machine& machine, const std::string& logPath,
                                     const std::string& firstPath, const TUndoChanges& log) {
  const std::string name = rt::ExtractFileName(logPath);
  if (!IsLogName(name)) return "it is not named as an uninstall log is (UNINST1.nnn)";
  const std::string dataFile = rt::JoinPath(rt::ExtractFileDir(logPath), "UNINST0." + name.substr(8));
  const bool namesDataFile =
      std::any_of(log.Records().begin(), log.Records().end(), [&](const TUndoRecord& r) {
        const std::optional<Named> file = FileNamed(r);
        return file && file->data == 0 && rt::SameName(Normalized(file->name), dataFile);
      });
  if (!namesDataFile)
    return "it belongs to no installation on this machine: it does not name " + dataFile + " beside it";
  if (!rt::SameName(firstPath, dataFile))
    return "the uninstaller's first file " + firstPath + " is not the one it names, " + dataFile;
  if (const TUndoRecord* entry = UninstallEntryRecord(log))
    if (auto fault = EntryFault(machine, KeyTreeNamed(*entry)->name, logPath))
      return "it belongs to no installation on this machine: " + *fault;
  Rules rules(machine);
  std::size_t number = 0;
  for (const TUndoRecord& record : log.Records()) {
    ++number;
    if (auto fault = rules.Check(record)) return "its record " + std::to_string(number) + " " + *fault;
  }
  return std::nullopt;
}

}  // namespace setup
