// Shell folders, shortcuts as desktop entries, change notifications.

#include "runtime/win32/machine_shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "runtime/win32/desktop_entry.h"
#include "runtime/win32/ini_file.h"
#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

// A "string" or "localestring" value: backslash, line breaks and tabs escaped.
std::string EscapeValue(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  // A leading blank would be trimmed by readers.
  if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
  return out;
}

// The length test comes first, because the subtraction would wrap for a text shorter than the
// ending.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameName(text.substr(text.size() - end.size()), end);
}

// Or-ing 0x20 folds ASCII capitals, so 'C' (0x43) becomes 'c' (0x63). A slash must follow the
// colon: "C:\a" passes, while "C:" and "C:a" do not.
bool LooksLikeDrivePath(std::string_view arg) {
  return arg.size() >= 3 && ((arg[0] | 0x20) >= 'a' && (arg[0] | 0x20) <= 'z') && arg[1] == ':' &&
         (arg[2] == '\\' || arg[2] == '/');
}

}  // namespace

// Percent signs are doubled whether or not quotes follow, since a single one starts a field code
// in Exec: 50% off becomes "50%% off", quotes included.
std::string QuoteExecArgument(std::string_view arg) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string escaped;
  for (const char c : arg) {
    if (c == '%') {
      escaped += "%%";
      continue;
    }
    escaped += c;
  }
  // An empty argument has to be quoted too, or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(kReserved) == std::string_view::npos) return escaped;
  std::string quoted = "\"";
  for (const char c : escaped) {
    // This is the first of two escaping layers; EscapeValue adds the second when Exec is written.
    // One backslash in an argument becomes two here and four in the file.
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string DesktopEntryText(const DesktopLink& link) {
  std::string exec;
  // The whole assignment is quoted as one argument, so a root with blanks in it still reaches env
  // in one piece.
  if (!link.machineRoot.empty())
    exec = "env " + QuoteExecArgument("KAVLOR_MACHINE=" + link.machineRoot) + " ";
  exec += QuoteExecArgument(link.target);
  for (const std::string& arg : link.arguments) exec += " " + QuoteExecArgument(arg);
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Name=" + EscapeValue(link.name) + "\n";
  if (!link.comment.empty() && link.comment != link.name)
    text += "Comment=" + EscapeValue(link.comment) + "\n";
  text += "Exec=" + EscapeValue(exec) + "\n";
  // TryExec holds a plain path, not a command line, so it gets neither quotes nor doubled percent
  // signs.
  text += "TryExec=" + EscapeValue(link.target) + "\n";
  if (!link.workingDirectory.empty()) text += "Path=" + EscapeValue(link.workingDirectory) + "\n";
  if (!link.icon.empty()) text += "Icon=" + EscapeValue(link.icon) + "\n";
  if (!link.categories.empty()) text += "Categories=" + EscapeValue(link.categories) + "\n";
  return text;
}

// For the default machine the root stays empty, which makes DesktopEntryText leave out the env
// prefix.
bool BindToMachine(const Machine& machine, DesktopLink& link) {
  if (machine.IsDefault()) return true;
  if (link.target.find('=') != std::string::npos) return false;
  link.machineRoot = machine.Root();
  return true;
}

// Gives an empty string when the key or value is missing or is not text. Variables in a
// REG_EXPAND_SZ value are returned unexpanded.
std::string Machine::ShellFolder(std::string_view name, bool common) {
  HKey key{};
  if (registry_->OpenKey(common ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                         "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                         KEY_QUERY_VALUE, key) != ERROR_SUCCESS)
    return {};
  RegValue value;
  const RegResult result = registry_->QueryValue(key, name, value);
  registry_->CloseKey(key);
  if (result != ERROR_SUCCESS || (value.type != REG_SZ && value.type != REG_EXPAND_SZ)) return {};
  std::string text(value.data.begin(), value.data.end());
  // Registry text is stored with its terminating zero, which would otherwise stay inside the
  // string and end any path built from it early.
  if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

// "Game.LNK" and "Game" both give "Game.desktop".
std::string ShortcutFilePath(std::string_view linkPath) {
  std::string path(linkPath);
  if (EndsWithNoCase(path, ".lnk")) path.resize(path.size() - 4);
  return path + ".desktop";
}

// All paths are converted and checked before the write, so a shortcut that fails these checks
// leaves an existing entry as it was.
bool Machine::CreateShortcut(const ShellLink& link, std::string_view linkPath) {
  if (Faulted(opShell)) return false;
  const std::string path = ShortcutFilePath(linkPath);
  std::string normalized, host;
  if (!Resolve(path, normalized, host)) return false;
  DesktopLink entry;
  entry.name = link.name;
  entry.comment = link.description;
  entry.categories = link.categories;
  if (!ToHostPath(link.target, entry.target)) return false;
  if (!link.workingDirectory.empty() && !ToHostPath(link.workingDirectory, entry.workingDirectory))
    return false;
  if (!link.iconFile.empty() && !ToHostPath(link.iconFile, entry.icon)) return false;
  // SplitCommandLine reads its first word as a program name, without escapes. The "x" fills that
  // place so that the real arguments get the full quoting rules, and is then dropped.
  std::vector<std::string> args = SplitCommandLine("x " + link.arguments);
  args.erase(args.begin());
  for (std::string& arg : args) {
    std::string argHost;
    // An argument that cannot be converted is passed on unchanged.
    if (LooksLikeDrivePath(arg) && ToHostPath(arg, argHost)) arg = argHost;
  }
  entry.arguments = std::move(args);
  // Must follow the conversion of the target, because the host path is what gets searched for "=".
  if (!BindToMachine(*this, entry)) return Fail(ERROR_INVALID_NAME);
  if (!ParentExists(host)) return Fail(ERROR_PATH_NOT_FOUND);
  if (const int error = WriteFileAtomically(host, DesktopEntryText(entry))) return FailErrno(error);
  lastError_ = ERROR_SUCCESS;
  return true;
}

std::vector<std::string> Machine::ApplicationFolders() {
  std::vector<std::string> folders;
  for (const bool common : {false, true}) {
    std::string host;
    const std::string folder = ShellFolder(common ? "Common Programs" : "Programs", common);
    if (!folder.empty() && ToHostPath(folder, host)) folders.push_back(host);
  }
  return folders;
}

// The event is recorded even when refreshing is off. A matching folder is only marked here;
// RefreshMenus does the work, once per folder however many events named it.
void Machine::SHChangeNotify(std::int32_t event, DWORD, std::string_view path) {
  notifications_.push_back({event, std::string(path)});
  if (!refreshDesktopDatabase) return;
  std::string host;
  if (!ToHostPath(path, host)) return;
  // The added slash keeps a sibling such as "/m/Programs2" from matching "/m/Programs".
  for (const std::string& folder : ApplicationFolders())
    if (host == folder || host.rfind(folder + "/", 0) == 0) {
      staleMenus_.insert(folder);
      break;
    }
}

void Machine::RefreshMenus() {
  // The set is emptied before the loop, so a notification raised by a callback waits for the next
  // call instead of changing the set being walked.
  const std::set<std::string> stale = std::exchange(staleMenus_, {});
  for (const std::string& folder : stale) {
    if (onRefreshMenu) {
      onRefreshMenu(folder);
      continue;
    }
    // The desktop's cache of what the menu entries open; optional.
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
      const std::string program = std::string(dir) + "update-desktop-database";
      // The first directory holding the tool wins; without one, nothing is run and no error is
      // reported.
      if (::access(program.c_str(), X_OK) == 0) {
        RunAndRead({program, "-q", folder});
        break;
      }
    }
  }
}

std::intptr_t ShellExecuteOpen(Machine& machine, ShellService& shell, std::string_view file) {
  std::string host;
  if (!machine.ToHostPath(file, host)) return machine.GetLastError();
  struct stat info {};
  // Checked before the lookup, since DesktopShell can name a browser for an .html file that does
  // not exist.
  if (::stat(host.c_str(), &info) != 0) return ERROR_FILE_NOT_FOUND;
  std::string program;
  if (!shell.FindExecutable(host, program)) return SE_ERR_NOASSOC;
  return shell.ShellExecute(program, host) ? 42 : ERROR_ACCESS_DENIED;
}

}  // namespace rt
